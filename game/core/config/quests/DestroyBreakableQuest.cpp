/*
 * Registers the quest with reflection as a `Quest` plus the target's id, `None` by default, and a
 * blink loop flag that starts off.
 */
#include "game/core/config/quests/DestroyBreakableQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void DestroyBreakableQuest::Reflect(engine::TypeBuilder<DestroyBreakableQuest>& t) {
    t.Base<Quest>()
        .Field("_questObjectId", &DestroyBreakableQuest::_questObjectId)
        .Field("_loopBreakableBlink", &DestroyBreakableQuest::_loopBreakableBlink);
}

namespace {
const engine::TypeRegistrar<DestroyBreakableQuest> registrar("DestroyBreakableQuest");
}

}  // namespace vexa
