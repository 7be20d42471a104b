/*
 * Turns the timers still running in the game into scheduled reminders. Buildings and converters
 * are read through two static callbacks installed by other code, while energy is asked of
 * EnergyGenerator directly; titles and bodies come from the asset behind `_data`. A step whose
 * callback or texts are absent schedules nothing and leaves the other steps to run.
 */
#include "game/core/energy/VexaNotifications.h"

#include "engine/core/ProcessState.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/core/energy/EnergyGenerator.h"
#include "game/core/remote/Remote.h"
#include "game/core/utils/TextFormat.h"

namespace vexa {

VexaNotifications::BuildingsSource VexaNotifications::_buildings;
VexaNotifications::ConvertersSource VexaNotifications::_converters;

VexaNotifications::VexaNotifications() {
    SetMinSecondsForNotificationsSource([] { return Remote::MinSecondsForNotifications(); });
}

void VexaNotifications::SetupNotifications() {
    // The base call goes first because it clears the earlier schedule; run after the three steps
    // below, it would drop the reminders they had just made.
    NotificationManager::SetupNotifications();
    SetupBuildingNotifications();
    SetupEnergyNotification();
    SetupConversionNotifications();
}

const NotificationsData::Notification* VexaNotifications::Find(Type type) const {
    const NotificationsData* data = _data.Get();
    return data != nullptr ? data->GetNotificationData(type) : nullptr;
}

void VexaNotifications::SetupBuildingNotifications() {
    if (!_buildings) return;
    for (const Building& building : _buildings()) {
        for (const auto& action : building.actions) {
            // The optional is tested before it is dereferenced, since a building's list keeps an
            // empty slot for a missing action.
            if (!action || !action->inProgress) continue;
            const auto* texts = Find(action->kind);
            if (!texts) continue;
            // Only the construction title takes the building's name; the other kinds use their
            // title as authored.
            const std::string title = action->kind == Type::BuildingConstruction
                                          ? TextFormat::Fill(texts->title, {building.displayName})
                                          : texts->title;
            CreateNotification(title, texts->body, action->secondsRemaining);
        }
    }
}

void VexaNotifications::SetupEnergyNotification() {
    if (EnergyGenerator::IsMaxEnergy()) return;
    const auto* texts = Find(Type::EnergyGeneration);
    if (!texts) return;
    // With a cap of 10, energy at 7, an interval of 60 and 20 seconds to the next point, this asks
    // for 20 + 2 * 60 = 140 seconds.
    CreateNotification(texts->title, texts->body, EnergyGenerator::TimeUntilMaxEnergy());
}

void VexaNotifications::SetupConversionNotifications() {
    const auto* texts = Find(Type::Conversion);
    if (!texts || !_converters) return;
    for (const Converter& converter : _converters()) {
        if (!converter.activeInScene) continue;
        for (const Conversion& conversion : converter.conversions) {
            // Only a conversion between its start and its finish has time left worth announcing.
            if (conversion.locked || !conversion.started || conversion.finished) continue;
            CreateNotification(texts->title, TextFormat::Fill(texts->body, {conversion.resultDisplayName}),
                               conversion.secondsRemaining);
        }
    }
}

void VexaNotifications::SetBuildingsSource(BuildingsSource source) {
    _buildings = std::move(source);
}

void VexaNotifications::SetConvertersSource(ConvertersSource source) {
    _converters = std::move(source);
}

void VexaNotifications::ResetForTests() {
    _buildings = nullptr;
    _converters = nullptr;
}

void VexaNotifications::Reflect(engine::TypeBuilder<VexaNotifications>& t) {
    t.Base<NotificationManager>().Field("_data", &VexaNotifications::_data);
}

namespace {
const engine::TypeRegistrar<VexaNotifications> registrar("VexaNotifications");
const engine::ProcessReset reset{[] { VexaNotifications::ResetForTests(); }};
}  // namespace

}  // namespace vexa
