/*
 * Registers the quest with reflection as a `Quest` plus an item type that starts as `PteroKey`.
 */
#include "game/core/config/quests/CollectItemQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void CollectItemQuest::Reflect(engine::TypeBuilder<CollectItemQuest>& t) {
    t.Base<Quest>().Field("_itemType", &CollectItemQuest::_itemType);
}

namespace {
const engine::TypeRegistrar<CollectItemQuest> registrar("CollectItemQuest");
}

}  // namespace vexa
