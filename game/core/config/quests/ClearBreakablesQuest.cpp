/*
 * Describes the quest to reflection as a `Quest` plus a collection id, empty by default, and
 * registers the type by name.
 */
#include "game/core/config/quests/ClearBreakablesQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void ClearBreakablesQuest::Reflect(engine::TypeBuilder<ClearBreakablesQuest>& t) {
    t.Base<Quest>().Field("_breakablesCollectionId", &ClearBreakablesQuest::_breakablesCollectionId);
}

namespace {
const engine::TypeRegistrar<ClearBreakablesQuest> registrar("ClearBreakablesQuest");
}

}  // namespace vexa
