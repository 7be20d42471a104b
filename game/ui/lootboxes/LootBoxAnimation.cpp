/*
 * Registers the abstract animation type with reflection; it adds no fields of its own.
 */
#include "game/ui/lootboxes/LootBoxAnimation.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void LootBoxAnimation::Reflect(engine::TypeBuilder<LootBoxAnimation>&) {}

namespace {
const engine::TypeRegistrar<LootBoxAnimation> registrar("LootBoxAnimation");
}

}  // namespace vexa
