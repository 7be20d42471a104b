/*
 * Implements the small steps that agent tasks share, such as switching the path follower and
 * snapping a point to the navigation graph. They keep no state of their own.
 */
#include "game/actors/ai/AgentTask.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/Pathfinder.h"
#include "game/actors/agents/AgentPathFollower.h"

namespace vexa {

void AgentTask::SwitchPathFollower(AgentPathFollower* follower, bool on) {
    if (follower != nullptr) follower->SetEnabled(on);
}

engine::Vector3 AgentTask::OwnPosition() const {
    return transform().position();
}

engine::Vector3 AgentTask::OwnForward() const {
    return transform().forward();
}

float AgentTask::FrameTime() {
    return engine::Time::deltaTime();
}

engine::Vector3 AgentTask::NearestWalkable(engine::Vector3 point) {
    const engine::Pathfinder* pathfinder = engine::Pathfinder::Instance();
    if (pathfinder == nullptr) return point;
    const engine::NearestNode nearest = pathfinder->GetNearestWalkable(point);
    // A search that finds no node also gives the point back unchanged, so callers cannot count on
    // the result being walkable.
    return nearest.found() ? nearest.closestPoint : point;
}

}  // namespace vexa
