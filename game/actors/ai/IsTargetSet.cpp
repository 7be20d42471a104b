/*
 * Reads the shared target variable on each tick and tests it for null alone, without asking
 * whether the target is still viable.
 */
#include "game/actors/ai/IsTargetSet.h"

#include "game/actors/targets/Target.h"

namespace vexa {

engine::bt::TaskStatus IsTargetSet::OnTick() {
    return target.Value() != nullptr ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

void IsTargetSet::Reflect(engine::bt::TaskBuilder<IsTargetSet>& t) {
    t.Input("target", &IsTargetSet::target);
}

namespace {
const engine::bt::TaskRegistrar<IsTargetSet> registrar("IsTargetSet");
}

}  // namespace vexa
