/*
 * Registers the quest as its own reflected type, though it adds no field to `Quest`.
 */
#include "game/core/config/quests/ReachGearPowerQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void ReachGearPowerQuest::Reflect(engine::TypeBuilder<ReachGearPowerQuest>& t) {
    t.Base<Quest>();
}

namespace {
const engine::TypeRegistrar<ReachGearPowerQuest> registrar("ReachGearPowerQuest");
}

}  // namespace vexa
