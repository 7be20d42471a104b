/*
 * Compares the target's squared distance from the agent with the squared range on each tick; no
 * target means Failure.
 */
#include "game/actors/ai/IsTargetInRange.h"

#include "game/actors/targets/Target.h"

namespace vexa {

engine::bt::TaskStatus IsTargetInRange::OnTick() {
    const Target* t = target.Value();
    if (t == nullptr) return engine::bt::TaskStatus::Failure;
    // Squared to match the distance: a range of 5 allows up to 25, the edge included.
    const float r = range.Value();
    return t->GetSqrDistance(OwnPosition()) <= r * r ? engine::bt::TaskStatus::Success
                                                     : engine::bt::TaskStatus::Failure;
}

void IsTargetInRange::Reflect(engine::bt::TaskBuilder<IsTargetInRange>& t) {
    t.Input("target", &IsTargetInRange::target).Input("range", &IsTargetInRange::range);
}

namespace {
const engine::bt::TaskRegistrar<IsTargetInRange> registrar("IsTargetInRange");
}

}  // namespace vexa
