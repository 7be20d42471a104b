/*
 * Registers the quest with reflection as a `Quest`; no field narrows it to one minion type.
 */
#include "game/core/config/quests/UpgradeMinionsQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void UpgradeMinionsQuest::Reflect(engine::TypeBuilder<UpgradeMinionsQuest>& t) {
    t.Base<Quest>();
}

namespace {
const engine::TypeRegistrar<UpgradeMinionsQuest> registrar("UpgradeMinionsQuest");
}

}  // namespace vexa
