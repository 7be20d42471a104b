/*
 * Combines two conditions on each tick: the follower must not be moving, and the agent must lie
 * within range of the position.
 */
#include "game/actors/ai/IsDestinationReached.h"

#include "engine/core/Transform.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentPathFollower.h"

namespace vexa {

engine::bt::TaskStatus IsDestinationReached::OnTick() {
    const AgentPathFollower* follower = pathfinder.Value();
    const AIAgent* a = agent.Value();
    // A missing agent fails, but a missing follower counts as standing still, so distance alone
    // then decides.
    if (a == nullptr || (follower != nullptr && follower->IsMoving())) return engine::bt::TaskStatus::Failure;
    // Height counts here, since all three axes enter the distance.
    const engine::Vector3 offset = a->transform().position() - position.Value();
    const float range = checkRange.Value();
    // Comparing squares avoids a root: offset (1, 0, 1) gives 2, within a range of 2 because 2 <=
    // 4.
    return glm::dot(offset, offset) <= range * range ? engine::bt::TaskStatus::Success
                                                     : engine::bt::TaskStatus::Failure;
}

void IsDestinationReached::Reflect(engine::bt::TaskBuilder<IsDestinationReached>& t) {
    t.Input("agent", &IsDestinationReached::agent)
        .Input("pathfinder", &IsDestinationReached::pathfinder)
        .Input("position", &IsDestinationReached::position)
        .Input("checkRange", &IsDestinationReached::checkRange);
}

namespace {
const engine::bt::TaskRegistrar<IsDestinationReached> registrar("IsDestinationReached");
}

}  // namespace vexa
