#include "game/actors/ai/AgentTask.h"

#include <algorithm>
#include <cmath>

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
    const engine::Pathfinder* pathfinder = engine::Pathfinder::active();
    if (pathfinder == nullptr) return point;
    const engine::NearestNode nearest = pathfinder->GetNearestWalkable(point);
    return nearest.found() ? nearest.closestPoint : point;
}

engine::Vector3 AgentTask::Direction(engine::Vector3 v) {
    return glm::length(v) < 0.00001f ? engine::Vector3(0.0f) : v / glm::length(v);
}

engine::Vector3 AgentTask::RotateTowards(engine::Vector3 from, engine::Vector3 to, float maxRadians) {
    const engine::Vector3 a = Direction(from);
    const engine::Vector3 b = Direction(to);
    if (a == engine::Vector3(0.0f) || b == engine::Vector3(0.0f)) return to;
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (angle <= maxRadians) return to;
    engine::Vector3 axis = glm::cross(a, b);
    // Opposite directions turn about the vertical, as a ground unit would.
    if (glm::length(axis) < 1e-6f) axis = engine::Vector3(0.0f, 1.0f, 0.0f);
    const engine::Vector3 turned = glm::angleAxis(maxRadians, glm::normalize(axis)) * a;
    return turned * glm::length(to);
}

}  // namespace vexa
