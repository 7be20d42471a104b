/*
 * Stateless rotation helpers that normalize their input first and treat a zero result as having no
 * direction, which each one answers in its own way instead of passing it on to the trigonometry.
 */
#include "game/actors/utils/Turning.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace vexa {

engine::Vector3 Turning::RotateTowards(engine::Vector3 from, engine::Vector3 to, float maxRadians) {
    const engine::Vector3 a = engine::math::Normalized(from);
    const engine::Vector3 b = engine::math::Normalized(to);
    if (a == engine::Vector3(0.0f) || b == engine::Vector3(0.0f)) return to;
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (angle <= maxRadians) return to;
    engine::Vector3 axis = glm::cross(a, b);
    // Opposite directions turn about the vertical, as a ground unit would.
    if (glm::length(axis) < 1e-6f) axis = engine::Vector3(0.0f, 1.0f, 0.0f);
    const engine::Vector3 turned = glm::angleAxis(maxRadians, glm::normalize(axis)) * a;
    // Even a partial turn takes the length of `to`; the length of `from` is never used.
    return turned * glm::length(to);
}

engine::Quaternion Turning::LookAlong(engine::Vector3 direction) {
    const engine::Vector3 forward = engine::math::Normalized(direction);
    if (forward == engine::Vector3(0.0f)) return engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::quatLookAtLH(forward, engine::Vector3(0.0f, 1.0f, 0.0f));
}

bool Turning::FaceFlat(engine::Transform& transform, engine::Vector3 direction) {
    // Flattening before normalizing keeps the heading at unit length: (3, 5, 4) becomes (0.6, 0,
    // 0.8), and a vertical direction becomes zero.
    direction.y = 0.0f;
    const engine::Vector3 forward = engine::math::Normalized(direction);
    if (forward == engine::Vector3(0.0f)) return false;
    transform.SetRotation(glm::quatLookAtLH(forward, engine::Vector3(0.0f, 1.0f, 0.0f)));
    return true;
}

}  // namespace vexa
