/*
 * Finds the tractor's point at start, orders one walk to it, then only watches distance and time
 * on each tick. The order is not renewed, while arrival is measured against the point's current
 * position.
 */
#include "game/actors/ai/GoToTractor.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/actors/agents/AgentPathFollower.h"
#include "game/core/world/UniquePoint.h"
#include "game/core/world/WorldObjectRegistry.h"

namespace vexa {

void GoToTractor::OnStart() {
    _remainingTime = timeToStop.Value();
    // Cleared first so that a failed search cannot leave the point of an earlier run in use.
    _tractor = nullptr;
    WorldObjectRegistry* registry = WorldObjectRegistry::Instance();
    if (registry == nullptr) return;
    for (UniquePoint* point : registry->Get<UniquePoint>(false)) {
        if (point->PointId() != TractorPointId) continue;
        engine::Transform* at = point->PointTransform();
        // A point without a transform of its own for the goal falls back to the one it sits on;
        // the first match ends the search.
        _tractor = engine::Ref<engine::Transform>(at != nullptr ? at : &point->transform());
        break;
    }
    engine::Transform* tractor = _tractor.Get();
    if (AgentPathFollower* follower = pathfinder.Value(); follower != nullptr && tractor != nullptr)
        follower->GoTo(tractor->position(), stopDistance.Value());
}

engine::bt::TaskStatus GoToTractor::OnTick() {
    const engine::Transform* tractor = _tractor.Get();
    const AgentPathFollower* follower = pathfinder.Value();
    // Time is tested before arrival, so reaching the point after the countdown has gone negative
    // still fails.
    if (tractor == nullptr || follower == nullptr || _remainingTime < 0.0f) return engine::bt::TaskStatus::Failure;
    // Arrival is measured on the ground plane: at offsets of 3 in x and 4 in z the distance is 5,
    // whatever the height difference.
    const engine::Vector3 at = follower->position();
    const engine::Vector3 goal = tractor->position();
    // The follower halts as soon as it is within the stop distance, a hair's breadth from its edge.
    if (std::hypot(at.x - goal.x, at.z - goal.z) <= stopDistance.Value() + 1e-3f)
        return engine::bt::TaskStatus::Success;
    _remainingTime -= FrameTime();
    return engine::bt::TaskStatus::Running;
}

void GoToTractor::Reflect(engine::bt::TaskBuilder<GoToTractor>& t) {
    t.Input("stopDistance", &GoToTractor::stopDistance)
        .Input("timeToStop", &GoToTractor::timeToStop)
        .Input("pathfinder", &GoToTractor::pathfinder);
}

namespace {
const engine::bt::TaskRegistrar<GoToTractor> registrar("GoToTractor");
}

}  // namespace vexa
