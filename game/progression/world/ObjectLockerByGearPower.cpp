/*
 * Supplies the player's gear power and its gain event to the shared stat check. With _gearPower
 * left at 0, a gear power of 0 already opens the locker in Init.
 */
#include "game/progression/world/ObjectLockerByGearPower.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"

namespace vexa {

int ObjectLockerByGearPower::StatValue() const {
    return Player::GearPower();
}

engine::Event<>& ObjectLockerByGearPower::StatEvent() const {
    return Player::GearPowerGained;
}

void ObjectLockerByGearPower::Reflect(engine::TypeBuilder<ObjectLockerByGearPower>& t) {
    t.Base<ObjectLocker>().Field("_gearPower", &ObjectLockerByGearPower::_gearPower);
}

namespace {
const engine::TypeRegistrar<ObjectLockerByGearPower> registrar("ObjectLockerByGearPower");
}

}  // namespace vexa
