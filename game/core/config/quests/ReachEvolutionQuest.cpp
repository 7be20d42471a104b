/*
 * Registers the quest with reflection; `Quest` is its base and it holds no extra data.
 */
#include "game/core/config/quests/ReachEvolutionQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void ReachEvolutionQuest::Reflect(engine::TypeBuilder<ReachEvolutionQuest>& t) {
    t.Base<Quest>();
}

namespace {
const engine::TypeRegistrar<ReachEvolutionQuest> registrar("ReachEvolutionQuest");
}

}  // namespace vexa
