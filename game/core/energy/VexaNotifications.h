// The game's reminder notifications, rebuilt each time the game goes to the background: one per running building
// action, one for the moment energy is full and one per running conversion.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/device/NotificationManager.h"
#include "game/core/config/NotificationsData.h"
#include "game/core/types/VexaNotificationsType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class VexaNotifications : public NotificationManager {
public:
    // Stored in the texts asset, so it lives with the other stored kinds.
    using Type = VexaNotificationsType;

    // Buildings and converters live in layers above this one, which report their timers through these.
    struct BuildingAction {
        // The action's class, mapped by the building layer (an AI power upgrade maps to Invalid).
        Type kind = Type::Invalid;
        bool inProgress = false;
        std::int64_t secondsRemaining = 0;
    };
    struct Building {
        std::string displayName;
        // In the building's order; none where an action is missing.
        std::vector<std::optional<BuildingAction>> actions;
    };
    struct Conversion {
        bool locked = false;
        bool started = false;
        bool finished = false;
        std::string resultDisplayName;
        std::int64_t secondsRemaining = 0;
    };
    struct Converter {
        bool activeInScene = false;
        std::vector<Conversion> conversions;
    };
    // Every building of the building registry, in registry order.
    using BuildingsSource = std::function<std::vector<Building>()>;
    // Every resource converter of the world object registry.
    using ConvertersSource = std::function<std::vector<Converter>()>;

    VexaNotifications();

    // Cancels everything, then schedules the building-timer, energy and conversion reminders, in that order.
    void SetupNotifications() override;

    void SetData(NotificationsData* data) { _data = data; }
    static void SetBuildingsSource(BuildingsSource source);
    static void SetConvertersSource(ConvertersSource source);
    static void ResetForTests();

    static void Reflect(engine::TypeBuilder<VexaNotifications>& t);

private:
    const NotificationsData::Notification* Find(Type type) const;
    void SetupBuildingNotifications();
    void SetupEnergyNotification();
    void SetupConversionNotifications();

    engine::Ref<NotificationsData> _data;
    static BuildingsSource _buildings;
    static ConvertersSource _converters;
};

}  // namespace vexa
