/*
 * Reissues the walk order on every tick, so the goal follows a moving target. Success says nothing
 * about arrival, and it is returned even when no order was given.
 */
#include "game/actors/ai/GoToTarget.h"

#include "game/actors/agents/AgentPathFollower.h"
#include "game/actors/targets/Target.h"

namespace vexa {

engine::bt::TaskStatus GoToTarget::OnTick() {
    const Target* t = target.Value();
    AgentPathFollower* follower = pathfinder.Value();
    // Stopping at 85% of the attack range leaves a margin: a range of 10 stops at 8.5.
    if (t != nullptr && follower != nullptr)
        follower->GoTo(NearestWalkable(t->ClosestPoint(OwnPosition())), attackRange.Value() * 0.85f);
    return engine::bt::TaskStatus::Success;
}

void GoToTarget::Reflect(engine::bt::TaskBuilder<GoToTarget>& t) {
    t.Input("target", &GoToTarget::target)
        .Input("pathfinder", &GoToTarget::pathfinder)
        .Input("attackRange", &GoToTarget::attackRange);
}

namespace {
const engine::bt::TaskRegistrar<GoToTarget> registrar("GoToTarget");
}

}  // namespace vexa
