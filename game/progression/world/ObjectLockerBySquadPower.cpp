/*
 * Supplies the player-stat gate with its two live inputs, the current squad power and the event
 * raised when it changes, both read from `Player`; the threshold is the reflected `_squadPower`.
 */
#include "game/progression/world/ObjectLockerBySquadPower.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"

namespace vexa {

int ObjectLockerBySquadPower::StatValue() const {
    return Player::SquadPower();
}

// Returned by reference, so a listener attaches to the player's own event.
engine::Event<>& ObjectLockerBySquadPower::StatEvent() const {
    return Player::SquadPowerChanged;
}

void ObjectLockerBySquadPower::Reflect(engine::TypeBuilder<ObjectLockerBySquadPower>& t) {
    t.Base<ObjectLocker>().Field("_squadPower", &ObjectLockerBySquadPower::_squadPower);
}

namespace {
const engine::TypeRegistrar<ObjectLockerBySquadPower> registrar("ObjectLockerBySquadPower");
}

}  // namespace vexa
