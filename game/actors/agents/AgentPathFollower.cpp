/*
 * Walks an agent to a goal and reports start and stop through events. GoTo starts a walk, Update
 * watches it, and MarkReached or Stop ends it; _hasReachedDestination is the state they share, and
 * it means "not walking", whether or not the goal was met. _searchedDestination records which goal
 * was last searched for, so Update can notice a goal that still lacks a search.
 */
#include "game/actors/agents/AgentPathFollower.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/Pathfinder.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/animation/MovementAnimationData.h"

namespace vexa {
namespace {

// Agents stand on the ground; the goal's height is the node's, not the agent's pivot.
float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
    // Height is ignored: from (0, 2, 0) to (3, 0, 4) the distance is 5.
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

void AgentPathFollower::Init(float speed, MovementAnimationData* data) {
    SetMaxSpeed(speed);
    _movementAnimationData = data;
}

void AgentPathFollower::GoTo(engine::Vector3 point, float stopDistance) {
    engine::Vector3 goal = point;
    const engine::Pathfinder* pathfinder = engine::Pathfinder::Instance();
    const engine::NearestNode nearest =
        pathfinder != nullptr ? pathfinder->GetNearestWalkable(point) : engine::NearestNode{};
    if (nearest.found()) {
        goal = nearest.closestPoint;
    } else {
        engine::Log::WarningOnce("agent.noWalkable",
                                 "AgentPathFollower on '" + sceneObject().name() +
                                     "': no walkable point near the goal; it walks toward the goal as given",
                                 this);
    }
    SetEndReachedDistance(stopDistance);
    SetCanMove(true);
    SetDestination(goal);
    _hasReachedDestination = false;
    // With a search still pending none is requested here; Update sees that the searched
    // destination differs and requests it once the pending one is done.
    if (!pathPending()) RequestSearch();
    StartedMoving.Raise();
    // The flag is read again because a StartedMoving listener may already have called Stop, and a
    // second StoppedMoving would follow.
    if (FlatDistance(position(), goal) < stopDistance && !_hasReachedDestination) MarkReached();
}

void AgentPathFollower::Stop() {
    SetCanMove(false);
    _hasReachedDestination = true;
    StoppedMoving.Raise();
}

void AgentPathFollower::TargetReached() {
    if (!_hasReachedDestination) MarkReached();
}

void AgentPathFollower::MarkReached() {
    SetCanMove(false);
    _hasReachedDestination = true;
    StoppedMoving.Raise();
}

void AgentPathFollower::RequestSearch() {
    _searchedDestination = destination();
    SearchPath();
}

float AgentPathFollower::Speed() const {
    if (_hasReachedDestination) return 0.0f;
    const engine::Vector3& v = velocity();
    // With a maximum of 4, a multiplier of 0.5 and a velocity of length 3, this gives min(2, 3) =
    // 2.
    return std::min(maxSpeed() * _speedMultiplier, std::sqrt(glm::dot(v, v)));
}

float AgentPathFollower::SpeedToAnimationSpeed() const {
    const MovementAnimationData* data = _movementAnimationData.Get();
    return data != nullptr ? data->AnimationSpeed() : 1.0f;
}

void AgentPathFollower::SetSpeedMultiplier(float multiplier) {
    _speedMultiplier = multiplier;
    SetSpeedFactor(multiplier);
}

float AgentPathFollower::GetCurrentPathLength() const {
    std::vector<engine::Vector3> points;
    bool stale = false;
    GetRemainingPath(points, stale);
    // A stale path does not describe the way to the current goal, so its length is not summed.
    if (stale) return 0.0f;
    float length = 0.0f;
    // Adds up the segments: points (0, 0, 0), (3, 0, 0), (3, 0, 4) give 3 + 4 = 7. Fewer than two
    // points give 0.
    for (size_t i = 1; i < points.size(); ++i)
        length += glm::length(points[i] - points[i - 1]);
    return length;
}

void AgentPathFollower::Update() {
    PathFollower::Update();
    if (_hasReachedDestination) return;
    if (!pathPending() && _searchedDestination != destination()) {
        RequestSearch();
        // Arrival is not tested in this pass, since the path at hand was searched for the earlier
        // destination.
        return;
    }
    if (reachedDestination()) MarkReached();
}

void AgentPathFollower::Reflect(engine::TypeBuilder<AgentPathFollower>& t) {
    t.Base<engine::PathFollower>();
}

namespace {
const engine::TypeRegistrar<AgentPathFollower> registrar("AgentPathFollower");
}

}  // namespace vexa
