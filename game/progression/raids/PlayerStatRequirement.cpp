/*
 * Answers the popover's questions about one required player stat. The label comes from a fixed
 * table, while the icon, the current value and the building to show are looked up by stat on each
 * call, so nothing is cached and a stat raised meanwhile counts at the next check.
 */
#include "game/progression/raids/PlayerStatRequirement.h"

#include "engine/core/Component.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/camera/CameraShortcuts.h"
#include "game/core/config/GameResources.h"
#include "game/core/services/The.h"
#include "game/core/utils/GameUtils.h"

namespace vexa {

std::string PlayerStatRequirement::GetRequirementLabel() const {
    switch (_statType) {
        case PlayerStat::Evolution:
            return "Evolution";
        case PlayerStat::BreakPower:
            return "Break Power";
        case PlayerStat::GearPower:
            return "Gear Power";
        case PlayerStat::SquadPower:
            return "Squad Power";
        case PlayerStat::AiPower:
            return "Runetech Power";
        // A stat without a label here shows an empty one; a new stat needs its own case.
        default:
            return "";
    }
}

std::string PlayerStatRequirement::GetRequirementLevel() const {
    return "LVL " + std::to_string(_requirement);
}

SpriteRef PlayerStatRequirement::GetRequirementIcon() const {
    // Yields an empty icon when the resources or the icon database are not available.
    const GameResources* resources = The::TryResources();
    const PlayerStatsIconDatabase* icons = resources != nullptr ? resources->PlayerStatsIcons() : nullptr;
    return icons != nullptr ? icons->GetGenericStatIcon(_statType) : SpriteRef{};
}

bool PlayerStatRequirement::IsRequirementMet() const {
    // Reaching the level is enough: with a requirement of 5, a value of 5 passes and 4 does not.
    return GameUtils::GetPlayerStatValue(_statType) >= _requirement;
}

void PlayerStatRequirement::RevealTarget() const {
    engine::Component* device = GameUtils::GetDeviceForPlayerStat(_statType);
    // A stat with no device in the scene leaves the camera where it is.
    if (device != nullptr) CameraShortcuts::Reveal(&device->transform(), 1.0f);
}

void PlayerStatRequirement::Reflect(engine::TypeBuilder<PlayerStatRequirement>& t) {
    t.Base<EncounterRequirement>()
        .Field("_statType", &PlayerStatRequirement::_statType)
        .Field("_requirement", &PlayerStatRequirement::_requirement)
        .Field("_showMinions", &PlayerStatRequirement::_showMinions);
}

namespace {
const engine::TypeRegistrar<PlayerStatRequirement> registrar("PlayerStatRequirement");
}

}  // namespace vexa
