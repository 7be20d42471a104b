/*
 * Registers the quest with reflection as a `Quest` plus the resource and the building, two
 * separate fields that start as `Meat` and `Invalid`.
 */
#include "game/core/config/quests/PayResourceAtConstructionQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void PayResourceAtConstructionQuest::Reflect(engine::TypeBuilder<PayResourceAtConstructionQuest>& t) {
    t.Base<Quest>()
        .Field("_resourceType", &PayResourceAtConstructionQuest::_resourceType)
        .Field("_buildingType", &PayResourceAtConstructionQuest::_buildingType);
}

namespace {
const engine::TypeRegistrar<PayResourceAtConstructionQuest> registrar("PayResourceAtConstructionQuest");
}

}  // namespace vexa
