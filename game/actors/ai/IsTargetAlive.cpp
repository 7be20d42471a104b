/*
 * Looks at the target's viability anew on each tick; having no target at all fails just like
 * having one that is no longer viable.
 */
#include "game/actors/ai/IsTargetAlive.h"

#include "game/actors/targets/Target.h"

namespace vexa {

engine::bt::TaskStatus IsTargetAlive::OnTick() {
    const Target* t = target.Value();
    return t != nullptr && t->IsViableTarget() ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

void IsTargetAlive::Reflect(engine::bt::TaskBuilder<IsTargetAlive>& t) {
    t.Input("target", &IsTargetAlive::target);
}

namespace {
const engine::bt::TaskRegistrar<IsTargetAlive> registrar("IsTargetAlive");
}

}  // namespace vexa
