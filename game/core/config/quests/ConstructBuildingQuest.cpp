/*
 * Registers the quest with reflection as a `Quest` plus a building type, which starts as `Invalid`
 * rather than a real building.
 */
#include "game/core/config/quests/ConstructBuildingQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void ConstructBuildingQuest::Reflect(engine::TypeBuilder<ConstructBuildingQuest>& t) {
    t.Base<Quest>().Field("_buildingType", &ConstructBuildingQuest::_buildingType);
}

namespace {
const engine::TypeRegistrar<ConstructBuildingQuest> registrar("ConstructBuildingQuest");
}

}  // namespace vexa
