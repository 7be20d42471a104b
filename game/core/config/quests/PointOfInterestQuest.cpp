/*
 * Registers the quest with reflection as a `Quest` plus the point's id, which starts as
 * `BaseNestPOI`, and a complete-on-reveal flag that starts off.
 */
#include "game/core/config/quests/PointOfInterestQuest.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void PointOfInterestQuest::Reflect(engine::TypeBuilder<PointOfInterestQuest>& t) {
    t.Base<Quest>()
        .Field("_pointOfInterestId", &PointOfInterestQuest::_pointOfInterestId)
        .Field("_completeOnReveal", &PointOfInterestQuest::_completeOnReveal);
}

namespace {
const engine::TypeRegistrar<PointOfInterestQuest> registrar("PointOfInterestQuest");
}

}  // namespace vexa
