/*
 * Turns each scan question into one physics query filtered by the caller's layer mask.
 */
#include "engine/nav/PhysicsNavScanWorld.h"

#include <array>

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

std::optional<float> PhysicsNavScanWorld::GroundHeight(const Vector3& from, float distance, LayerMask mask) const {
    RaycastHit hit;
    // A miss within distance gives no value, which keeps it apart from ground at height zero.
    if (!Physics::Raycast(from, Vector3(0.0f, -1.0f, 0.0f), hit, distance, mask.value, QueryTriggerInteraction::Ignore))
        return std::nullopt;
    return hit.point.y;
}

bool PhysicsNavScanWorld::CheckBox(const Bounds& box, LayerMask mask) const {
    // One slot is enough: whether something overlaps matters, not what.
    std::array<Collider*, 1> any{};
    return Physics::OverlapBoxNonAlloc(box.center, box.extents, any, Quaternion(1.0f, 0.0f, 0.0f, 0.0f), mask.value,
                                       QueryTriggerInteraction::Ignore) > 0;
}

}  // namespace engine
