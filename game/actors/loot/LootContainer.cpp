/*
 * Exposes the loot list to reflection as "_loot" and registers the class during static
 * initialization.
 */
#include "game/actors/loot/LootContainer.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void LootContainer::Reflect(engine::TypeBuilder<LootContainer>& t) {
    t.Field("_loot", &LootContainer::_loot);
}

namespace {
const engine::TypeRegistrar<LootContainer> registrar("LootContainer");
}

}  // namespace vexa
