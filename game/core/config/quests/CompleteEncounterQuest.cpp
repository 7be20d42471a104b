/*
 * Registers the quest with reflection as a `Quest` plus an encounter type, which starts as
 * `Example`.
 */
#include "game/core/config/quests/CompleteEncounterQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void CompleteEncounterQuest::Reflect(engine::TypeBuilder<CompleteEncounterQuest>& t) {
    t.Base<Quest>().Field("_type", &CompleteEncounterQuest::_type);
}

namespace {
const engine::TypeRegistrar<CompleteEncounterQuest> registrar("CompleteEncounterQuest");
}

}  // namespace vexa
