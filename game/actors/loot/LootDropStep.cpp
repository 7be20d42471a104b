/*
 * Exposes a step's loot list to reflection and registers the type during static initialization.
 */
#include "game/actors/loot/LootDropStep.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void LootDropStep::Reflect(engine::TypeBuilder<LootDropStep>& t) {
    t.Field("loot", &LootDropStep::loot);
}

namespace {
const engine::TypeRegistrar<LootDropStep> registrar("LootDropStep");
}

}  // namespace vexa
