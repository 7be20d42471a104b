/*
 * Supplies the shared icon swapper with the three things specific to gear power: the icon for a
 * level, the player's current level and the event for a gain.
 */
#include "game/ui/hud/GearPowerIconSwapper.h"

#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/core/config/PlayerStatsIconDatabase.h"

namespace vexa {

SpriteRef GearPowerIconSwapper::IconAt(const PlayerStatsIconDatabase& icons, int level) const {
    return icons.GetGearPowerIcon(level);
}

int GearPowerIconSwapper::Level() const {
    return Player::GearPower();
}

// Returned by reference, so listeners attach to the player's own event.
engine::Event<>& GearPowerIconSwapper::Gained() const {
    return Player::GearPowerGained;
}

void GearPowerIconSwapper::Reflect(engine::TypeBuilder<GearPowerIconSwapper>& t) {
    t.Base<UIStatIconSwapper>();
}

namespace {
const engine::TypeRegistrar<GearPowerIconSwapper> registrar("GearPowerIconSwapper");
}

}  // namespace vexa
