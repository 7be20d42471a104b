/*
 * Turns a transform's local rotation toward identity by one speed-limited step per tick,
 * succeeding each time even when the turn is unfinished.
 */
#include "game/actors/ai/RotateToInitialAngle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace vexa {

engine::bt::TaskStatus RotateToInitialAngle::OnTick() {
    engine::Transform* rotator = rotationTransform.Value();
    if (rotator == nullptr) return engine::bt::TaskStatus::Success;
    const engine::Quaternion identity(1.0f, 0.0f, 0.0f, 0.0f);
    const engine::Quaternion current = rotator->localRotation();
    const float dot = std::fabs(glm::dot(current, identity));
    // The angle between two unit quaternions is twice the arc cosine of their dot: 0.7071 gives
    // about 1.57, a quarter turn. Nearly aligned counts as 0, so the next step snaps to identity.
    const float remaining = dot > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(dot, 1.0f));
    const float step = rotationSpeed.Value() * FrameTime();
    if (remaining <= step) {
        rotator->SetLocalRotation(identity);
    } else {
        // A quaternion and its negative are the same rotation; choosing the one with a positive
        // dot takes the shorter way. A step of 0.1 with 0.5 remaining covers a fifth of it.
        rotator->SetLocalRotation(
            glm::slerp(current, dot == glm::dot(current, identity) ? identity : -identity, step / remaining));
    }
    return engine::bt::TaskStatus::Success;
}

void RotateToInitialAngle::Reflect(engine::bt::TaskBuilder<RotateToInitialAngle>& t) {
    t.Input("rotationTransform", &RotateToInitialAngle::rotationTransform)
        .Input("rotationSpeed", &RotateToInitialAngle::rotationSpeed);
}

namespace {
const engine::bt::TaskRegistrar<RotateToInitialAngle> registrar("RotateToInitialAngle");
}

}  // namespace vexa
