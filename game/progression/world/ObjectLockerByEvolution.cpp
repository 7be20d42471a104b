/*
 * Supplies the player's evolution and its gain event to the shared stat check. Each gain compares
 * again, so a jump from 2 to 4 also opens a locker set to 3.
 */
#include "game/progression/world/ObjectLockerByEvolution.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"

namespace vexa {

int ObjectLockerByEvolution::StatValue() const {
    return Player::Evolution();
}

engine::Event<>& ObjectLockerByEvolution::StatEvent() const {
    return Player::EvolutionGained;
}

void ObjectLockerByEvolution::Reflect(engine::TypeBuilder<ObjectLockerByEvolution>& t) {
    t.Base<ObjectLocker>().Field("_evolution", &ObjectLockerByEvolution::_evolution);
}

namespace {
const engine::TypeRegistrar<ObjectLockerByEvolution> registrar("ObjectLockerByEvolution");
}

}  // namespace vexa
