/*
 * Supplies the player's break power and its gain event to the shared stat check, which opens the
 * locker at the threshold or above: with _breakPower 5, a value of 4 stays locked and 5 opens.
 */
#include "game/progression/world/ObjectLockerByBreakPower.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"

namespace vexa {

int ObjectLockerByBreakPower::StatValue() const {
    return Player::BreakPower();
}

engine::Event<>& ObjectLockerByBreakPower::StatEvent() const {
    return Player::BreakPowerGained;
}

void ObjectLockerByBreakPower::Reflect(engine::TypeBuilder<ObjectLockerByBreakPower>& t) {
    t.Base<ObjectLocker>().Field("_breakPower", &ObjectLockerByBreakPower::_breakPower);
}

namespace {
const engine::TypeRegistrar<ObjectLockerByBreakPower> registrar("ObjectLockerByBreakPower");
}

}  // namespace vexa
