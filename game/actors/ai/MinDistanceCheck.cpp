/*
 * Compares squared distances, which avoids a square root, and holds no state.
 */
#include "game/actors/ai/MinDistanceCheck.h"

#include "engine/core/Transform.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/targets/Target.h"

namespace vexa {

engine::bt::TaskStatus MinDistanceCheck::OnTick() {
    const Target* t = target.Value();
    const AIAgent* a = agent.Value();
    if (t == nullptr || a == nullptr) return engine::bt::TaskStatus::Failure;
    const float minimum = minimumDistance.Value();
    // The 0.65 scales the squared minimum, so the distance itself shrinks by about 0.81: a minimum
    // of 10 gives 65, and the check passes from roughly 8.06 units. A target exactly on the limit
    // passes.
    return t->GetSqrDistance(a->transform().position()) >= minimum * minimum * 0.65f ? engine::bt::TaskStatus::Success
                                                                                     : engine::bt::TaskStatus::Failure;
}

void MinDistanceCheck::Reflect(engine::bt::TaskBuilder<MinDistanceCheck>& t) {
    t.Input("agent", &MinDistanceCheck::agent)
        .Input("target", &MinDistanceCheck::target)
        .Input("minimumDistance", &MinDistanceCheck::minimumDistance);
}

namespace {
const engine::bt::TaskRegistrar<MinDistanceCheck> registrar("MinDistanceCheck");
}

}  // namespace vexa
