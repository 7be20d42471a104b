/*
 * Succeeds while its timer fills up, then fails for a single tick and starts over.
 */
#include "game/actors/ai/RetargetCheck.h"

namespace vexa {

engine::bt::TaskStatus RetargetCheck::OnTick() {
    // An interval of 0, the default, is never greater than the timer, so every tick fails.
    if (retargetInterval > retargetTimer) {
        retargetTimer += FrameTime();
        return engine::bt::TaskStatus::Success;
    }
    retargetTimer = 0.0f;
    return engine::bt::TaskStatus::Failure;
}

void RetargetCheck::Reflect(engine::bt::TaskBuilder<RetargetCheck>& t) {
    t.Field("retargetInterval", &RetargetCheck::retargetInterval).Field("retargetTimer", &RetargetCheck::retargetTimer);
}

namespace {
const engine::bt::TaskRegistrar<RetargetCheck> registrar("RetargetCheck");
}

}  // namespace vexa
