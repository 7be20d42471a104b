/*
 * Supplies the shared icon swapper with the three things specific to break power: the icon for a
 * level, the player's current level and the event for a gain.
 */
#include "game/ui/hud/BreakPowerIconSwapper.h"

#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/core/config/PlayerStatsIconDatabase.h"

namespace vexa {

SpriteRef BreakPowerIconSwapper::IconAt(const PlayerStatsIconDatabase& icons, int level) const {
    return icons.GetBreakPowerIcon(level);
}

int BreakPowerIconSwapper::Level() const {
    return Player::BreakPower();
}

// Returned by reference, so listeners attach to the player's own event.
engine::Event<>& BreakPowerIconSwapper::Gained() const {
    return Player::BreakPowerGained;
}

void BreakPowerIconSwapper::Reflect(engine::TypeBuilder<BreakPowerIconSwapper>& t) {
    t.Base<UIStatIconSwapper>();
}

namespace {
const engine::TypeRegistrar<BreakPowerIconSwapper> registrar("BreakPowerIconSwapper");
}

}  // namespace vexa
