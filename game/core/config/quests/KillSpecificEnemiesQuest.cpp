/*
 * Registers the quest with reflection as a `Quest` plus the spawners' shared quest id, a string
 * that starts empty.
 */
#include "game/core/config/quests/KillSpecificEnemiesQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void KillSpecificEnemiesQuest::Reflect(engine::TypeBuilder<KillSpecificEnemiesQuest>& t) {
    t.Base<Quest>().Field("_spawnerQuestId", &KillSpecificEnemiesQuest::_spawnerQuestId);
}

namespace {
const engine::TypeRegistrar<KillSpecificEnemiesQuest> registrar("KillSpecificEnemiesQuest");
}

}  // namespace vexa
