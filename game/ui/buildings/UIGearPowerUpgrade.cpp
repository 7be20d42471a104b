/*
 * Supplies the power level widget with the player's gear power and the gun damage that belongs to
 * a given power.
 */
#include "game/ui/buildings/UIGearPowerUpgrade.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/core/remote/Remote.h"

namespace vexa {

namespace {
const engine::TypeRegistrar<UIGearPowerUpgrade> registrar("UIGearPowerUpgrade");
}

int UIGearPowerUpgrade::Power() const {
    return Player::GearPower();
}

int UIGearPowerUpgrade::DamageAt(int power) const {
    // Power 1 reads entry 0 and power 5 reads entry 4; zero or less never reaches the table.
    return power >= 1 ? Remote::GetDamageToShootableForLevel(power - 1) : 0;
}

void UIGearPowerUpgrade::Reflect(engine::TypeBuilder<UIGearPowerUpgrade>& t) {
    t.Base<UIPowerLevelUpgrade>();
}

}  // namespace vexa
