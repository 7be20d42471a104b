/*
 * Registers the quest with reflection as a `Quest` plus its currency and the new-pickups flag; the
 * resource requirement interface contributes no fields here.
 */
#include "game/core/config/quests/HaveResourcesQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void HaveResourcesQuest::Reflect(engine::TypeBuilder<HaveResourcesQuest>& t) {
    t.Base<Quest>()
        .Field("_type", &HaveResourcesQuest::_type)
        .Field("onlyCountNewPickups", &HaveResourcesQuest::onlyCountNewPickups);
}

namespace {
const engine::TypeRegistrar<HaveResourcesQuest> registrar("HaveResourcesQuest");
}

}  // namespace vexa
