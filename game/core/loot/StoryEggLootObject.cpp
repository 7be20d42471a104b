/*
 * Travelling moves nothing here: it just releases the pending reserve, and does even that only
 * while a travel is pending.
 */
#include "game/core/loot/StoryEggLootObject.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void StoryEggLootObject::Travel() {
    if (travelPending()) ReleasePendingReserve();
}

void StoryEggLootObject::Reflect(engine::TypeBuilder<StoryEggLootObject>& t) {
    t.Base<LootObject>();
}

namespace {
const engine::TypeRegistrar<StoryEggLootObject> registrar("StoryEggLootObject");
}

}  // namespace vexa
