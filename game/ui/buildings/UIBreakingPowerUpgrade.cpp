/*
 * Plugs the player's break power and the remote damage values into the shared power level widget,
 * which supplies the rest.
 */
#include "game/ui/buildings/UIBreakingPowerUpgrade.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/core/remote/Remote.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIBreakingPowerUpgrade> registrar("UIBreakingPowerUpgrade");
}

int UIBreakingPowerUpgrade::Power() const {
    return Player::BreakPower();
}

int UIBreakingPowerUpgrade::DamageAt(int power) const {
    // The lookup level is one below the power: power 1 asks for level 0 and power 5 for level 4.
    return Remote::GetDamageToBreakableForLevel(power - 1);
}

void UIBreakingPowerUpgrade::Reflect(engine::TypeBuilder<UIBreakingPowerUpgrade>& t) {
    t.Base<UIPowerLevelUpgrade>();
}

}  // namespace vexa
