/*
 * Registers the quest with reflection as a `Quest` that adds no fields of its own.
 */
#include "game/core/config/quests/ReachAiPowerQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void ReachAiPowerQuest::Reflect(engine::TypeBuilder<ReachAiPowerQuest>& t) {
    t.Base<Quest>();
}

namespace {
const engine::TypeRegistrar<ReachAiPowerQuest> registrar("ReachAiPowerQuest");
}

}  // namespace vexa
