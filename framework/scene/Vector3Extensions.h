// Edits and samples of 3D vectors: component replacement, 2D projections, component-wise operations, random points
// in a box or a cone, and an eased interpolation.
#pragma once

#include "engine/core/Math.h"
#include "framework/utils/Extensions.h"

namespace engine {
class BoxCollider;
}

namespace vexa {

class Vector3Extensions {
public:
    static engine::Vector3 SetX(const engine::Vector3& v, float x) { return Extensions::SetX(v, x); }
    static engine::Vector3 SetY(const engine::Vector3& v, float y) { return Extensions::SetY(v, y); }
    static engine::Vector3 SetZ(const engine::Vector3& v, float z) { return Extensions::SetZ(v, z); }
    static engine::Vector2 XZ(const engine::Vector3& v) { return {v.x, v.z}; }
    static engine::Vector2 XY(const engine::Vector3& v) { return {v.x, v.y}; }
    static engine::Vector2 YZ(const engine::Vector3& v) { return {v.y, v.z}; }
    static engine::Vector3 Abs(const engine::Vector3& v) { return glm::abs(v); }
    // No guard: a zero component gives an infinite or undefined one, as float division does.
    static engine::Vector3 Divide(const engine::Vector3& dividend, const engine::Vector3& divisor) {
        return dividend / divisor;
    }
    static int Area(const engine::Vector3Int& v) { return v.x * v.y * v.z; }
    static bool Approx(const engine::Vector3& a, const engine::Vector3& b) {
        return Extensions::Approx(a.x, b.x) && Extensions::Approx(a.y, b.y) && Extensions::Approx(a.z, b.z);
    }

    // x, y and z drawn in that order from -v to v on each axis, both ends included.
    static engine::Vector3 GetRandomValueWithinBounds(const engine::Vector3& v);
    // A world point within the box's size around its node (the box's own centre offset is not added).
    static engine::Vector3 GetRandomPointInBoxCollider(const engine::BoxCollider& box);
    // A random unit vector between minAngle and angle degrees from the rotation's forward axis; the angle is
    // uniform, not the area of the cap.
    static engine::Vector3 GetPointOnUnitSphereCap(const engine::Quaternion& rotation, float angle,
                                                   float minAngle = 0.0f);
    // The same around a direction (up: world up).
    static engine::Vector3 GetPointOnUnitSphereCap(const engine::Vector3& direction, float angle,
                                                   float minAngle = 0.0f);
    // from + (to - from) × the eased t, the ease one of the 32 easing indices (21 Linear, 22 Spring), clamped to
    // 0..1 (an unknown index is linear).
    static engine::Vector3 Splinterp(const engine::Vector3& from, const engine::Vector3& to, float t, int easing);
};

}  // namespace vexa
