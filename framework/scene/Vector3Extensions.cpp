/*
 * Draws random points in boxes and cones and interpolates between vectors with a chosen easing.
 * The box sampler scales a draw within symmetric bounds, and the direction form of the cone
 * sampler builds a rotation and passes it to the rotation form.
 */
#include "framework/scene/Vector3Extensions.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "framework/anim/FromToEasing.h"
#include "framework/utils/Random.h"

namespace vexa {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace

engine::Vector3 Vector3Extensions::GetRandomValueWithinBounds(const engine::Vector3& v) {
    // Separate statements fix the draw order; as arguments of one function call the draws could
    // run in any order.
    const float x = Random::Range(-v.x, v.x);
    const float y = Random::Range(-v.y, v.y);
    const float z = Random::Range(-v.z, v.z);
    return {x, y, z};
}

engine::Vector3 Vector3Extensions::GetRandomPointInBoxCollider(const engine::BoxCollider& box) {
    // The bounds reach both ways from zero, hence the half: a size of (2, 4, 6) gives x in -1..1,
    // y in -2..2 and z in -3..3, in the box's local space.
    const engine::Vector3 local = GetRandomValueWithinBounds(box.size() * 0.5f);
    return box.transform().TransformPoint(local);
}

engine::Vector3 Vector3Extensions::GetPointOnUnitSphereCap(const engine::Quaternion& rotation, float angle,
                                                           float minAngle) {
    const float a = Random::Range(minAngle, angle) * kDegToRad;
    engine::Vector2 d = Random::insideUnitCircle();
    const float length = glm::length(d);
    // Only the direction of the draw matters here; the length test avoids dividing by nearly zero.
    d = length > 1e-5f ? d / length : engine::Vector2(0.0f);
    // z is the forward axis: an angle of 0 gives (0, 0, 1), and 90 degrees with d = (1, 0) gives
    // (1, 0, 0), before the rotation is applied.
    return rotation * engine::Vector3(std::sin(a) * d.x, std::sin(a) * d.y, std::cos(a));
}

engine::Vector3 Vector3Extensions::GetPointOnUnitSphereCap(const engine::Vector3& direction, float angle,
                                                           float minAngle) {
    const engine::Vector3 forward = engine::math::Normalized(direction);
    // Looking nowhere is looking ahead.
    if (glm::length(forward) == 0.0f)
        return GetPointOnUnitSphereCap(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), angle, minAngle);
    // Straight up or down world up gives no roll; the cap is the same at any roll, so another up serves.
    const engine::Vector3 up =
        std::fabs(forward.y) > 0.9999f ? engine::Vector3(0.0f, 0.0f, 1.0f) : engine::Vector3(0.0f, 1.0f, 0.0f);
    return GetPointOnUnitSphereCap(glm::quatLookAtLH(forward, up), angle, minAngle);
}

engine::Vector3 Vector3Extensions::Splinterp(const engine::Vector3& from, const engine::Vector3& to, float t,
                                             int easing) {
    FromToEasingFunction ease = FromToEasing::Get(easing);
    if (ease == nullptr) ease = &FromToEasing::Linear;
    // The clamp cuts off easings that overshoot: from 0 to 10, an eased value of 1.1 gives 10, not
    // 11.
    return from + (to - from) * std::clamp(ease(0.0f, 1.0f, t), 0.0f, 1.0f);
}

}  // namespace vexa
