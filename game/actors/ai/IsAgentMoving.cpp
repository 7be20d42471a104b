/*
 * Asks the path follower afresh on each tick and keeps no state. A missing follower gives the same
 * Failure as one standing still, so Failure alone does not prove that a follower exists.
 */
#include "game/actors/ai/IsAgentMoving.h"

#include "game/actors/agents/AgentPathFollower.h"

namespace vexa {

engine::bt::TaskStatus IsAgentMoving::OnTick() {
    const AgentPathFollower* follower = pathfinder.Value();
    return follower != nullptr && follower->IsMoving() ? engine::bt::TaskStatus::Success
                                                       : engine::bt::TaskStatus::Failure;
}

void IsAgentMoving::Reflect(engine::bt::TaskBuilder<IsAgentMoving>& t) {
    t.Input("pathfinder", &IsAgentMoving::pathfinder);
}

namespace {
const engine::bt::TaskRegistrar<IsAgentMoving> registrar("IsAgentMoving");
}

}  // namespace vexa
