/*
 * Registers the quest with reflection as a `Quest`, with no field beyond those of the base.
 */
#include "game/core/config/quests/UpgradeNestLevelQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void UpgradeNestLevelQuest::Reflect(engine::TypeBuilder<UpgradeNestLevelQuest>& t) {
    t.Base<Quest>();
}

namespace {
const engine::TypeRegistrar<UpgradeNestLevelQuest> registrar("UpgradeNestLevelQuest");
}

}  // namespace vexa
