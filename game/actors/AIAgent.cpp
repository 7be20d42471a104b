/*
 * Registers AIAgent by name with the type registry, with Unit as its base.
 */
#include "game/actors/AIAgent.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void AIAgent::Reflect(engine::TypeBuilder<AIAgent>& t) {
    t.Base<Unit>();
}

namespace {
const engine::TypeRegistrar<AIAgent> registrar("AIAgent");
}

}  // namespace vexa
