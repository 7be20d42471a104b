/*
 * Registers the quest with reflection as a `Quest` plus a hunt type, which starts as `Meat`.
 */
#include "game/core/config/quests/CompleteHuntQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void CompleteHuntQuest::Reflect(engine::TypeBuilder<CompleteHuntQuest>& t) {
    t.Base<Quest>().Field("_type", &CompleteHuntQuest::_type);
}

namespace {
const engine::TypeRegistrar<CompleteHuntQuest> registrar("CompleteHuntQuest");
}

}  // namespace vexa
