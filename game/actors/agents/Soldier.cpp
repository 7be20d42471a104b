/*
 * Registers the soldier type with reflection, adding no fields to its human base.
 */
#include "game/actors/agents/Soldier.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void Soldier::Reflect(engine::TypeBuilder<Soldier>& t) {
    t.Base<HumanAgent>();
}

namespace {
const engine::TypeRegistrar<Soldier> registrar("Soldier");
}

}  // namespace vexa
