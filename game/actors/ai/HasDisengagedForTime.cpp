/*
 * Binds its fields for the tree but overrides no callback, so the result comes from the base task
 * and no bound value affects it.
 */
#include "game/actors/ai/HasDisengagedForTime.h"

namespace vexa {

void HasDisengagedForTime::Reflect(engine::bt::TaskBuilder<HasDisengagedForTime>& t) {
    t.Input("globalTimestamp", &HasDisengagedForTime::globalTimestamp)
        .Input("disengageTimestamp", &HasDisengagedForTime::disengageTimestamp)
        .Field("seconds", &HasDisengagedForTime::seconds);
}

namespace {
const engine::bt::TaskRegistrar<HasDisengagedForTime> registrar("HasDisengagedForTime");
}

}  // namespace vexa
