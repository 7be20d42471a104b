/*
 * Registers the quest under its own type name, with `Quest` as base and no further fields.
 */
#include "game/core/config/quests/ReachBreakPowerQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void ReachBreakPowerQuest::Reflect(engine::TypeBuilder<ReachBreakPowerQuest>& t) {
    t.Base<Quest>();
}

namespace {
const engine::TypeRegistrar<ReachBreakPowerQuest> registrar("ReachBreakPowerQuest");
}

}  // namespace vexa
