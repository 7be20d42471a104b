/*
 * Registers the quest with reflection as a `Quest` without fields for the power it concerns.
 */
#include "game/core/config/quests/ReachSquadPowerQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void ReachSquadPowerQuest::Reflect(engine::TypeBuilder<ReachSquadPowerQuest>& t) {
    t.Base<Quest>();
}

namespace {
const engine::TypeRegistrar<ReachSquadPowerQuest> registrar("ReachSquadPowerQuest");
}

}  // namespace vexa
