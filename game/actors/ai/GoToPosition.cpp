#include "game/actors/ai/GoToPosition.h"

#include <cmath>

#include "game/actors/agents/AgentPathFollower.h"

namespace vexa {

namespace {

// The follower halts as soon as it is within the stop distance, a hair's breadth from its edge.
bool StoppedThere(const AgentPathFollower& follower, engine::Vector3 position, float stopDistance) {
    const engine::Vector3 at = follower.position();
    return !follower.IsMoving() && std::hypot(at.x - position.x, at.z - position.z) <= stopDistance + 1e-3f;
}

}  // namespace

void GoToPosition::OnStart() {
    AgentPathFollower* follower = pathfinder.Value();
    if (follower == nullptr) return;
    // Already stopped there: a new walk would only set off again for the last hair.
    if (StoppedThere(*follower, position.Value(), stopDistance.Value())) return;
    follower->GoTo(position.Value(), stopDistance.Value());
}

engine::bt::TaskStatus GoToPosition::OnTick() {
    if (!waitForDestination) return engine::bt::TaskStatus::Success;
    const AgentPathFollower* follower = pathfinder.Value();
    if (follower == nullptr) return engine::bt::TaskStatus::Failure;
    const float distance = glm::length(follower->position() - position.Value());
    const float stop = stopDistance.Value();
    // Without the second test a walk that ends at the stop distance would never count as arrived.
    const bool arrived = distance <= stop * 0.95f || StoppedThere(*follower, position.Value(), stop);
    return arrived ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

void GoToPosition::Reflect(engine::bt::TaskBuilder<GoToPosition>& t) {
    t.Input("stopDistance", &GoToPosition::stopDistance)
        .Input("position", &GoToPosition::position)
        .Input("pathfinder", &GoToPosition::pathfinder)
        .Field("waitForDestination", &GoToPosition::waitForDestination);
}

namespace {
const engine::bt::TaskRegistrar<GoToPosition> registrar("GoToPosition");
}

}  // namespace vexa
