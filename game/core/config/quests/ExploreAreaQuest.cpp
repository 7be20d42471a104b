/*
 * Registers the quest with reflection as a `Quest` plus an area type, which starts as `Invalid`.
 */
#include "game/core/config/quests/ExploreAreaQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void ExploreAreaQuest::Reflect(engine::TypeBuilder<ExploreAreaQuest>& t) {
    t.Base<Quest>().Field("_areaType", &ExploreAreaQuest::_areaType);
}

namespace {
const engine::TypeRegistrar<ExploreAreaQuest> registrar("ExploreAreaQuest");
}

}  // namespace vexa
