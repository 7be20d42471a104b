/*
 * Runs a sphere or upright capsule query into the caller's buffer, then picks the closest hit from
 * it. Pass the count returned by Overlap to Nearest, so that stale slots past it are not read.
 */
#include "audio/Modules/Core/OverlapDetector.h"

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace vexa {

int OverlapDetector::Overlap(OverlapShape shape, const engine::Vector3& position, float radius, float capsuleHeight,
                             int layerMask, std::span<engine::Collider*> results) {
    if (shape == OverlapShape::Capsule) {
        // Distance from the middle to each end sphere's centre: height 2 and radius 0.5 give 0.5,
        // so the capsule spans 1 unit up and down.
        const engine::Vector3 offset = engine::Vector3(0.0f, 1.0f, 0.0f) * (capsuleHeight / 2.0f - radius);
        return engine::Physics::OverlapCapsuleNonAlloc(position + offset, position - offset, radius, results,
                                                       layerMask);
    }
    return engine::Physics::OverlapSphereNonAlloc(position, radius, results, layerMask);
}

engine::Collider* OverlapDetector::Nearest(const engine::Vector3& position, std::span<engine::Collider* const> results,
                                           int count) {
    engine::Collider* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < count && i < static_cast<int>(results.size()); ++i) {
        engine::Collider* collider = results[static_cast<size_t>(i)];
        if (!engine::IsAlive(collider)) continue;
        // Measured to the collider's nearest point, not its centre, so a large floor underfoot can
        // beat a small object nearby. On a tie the earlier hit stays.
        const float distance = glm::distance(position, collider->ClosestPoint(position));
        if (distance < best) {
            best = distance;
            nearest = collider;
        }
    }
    return nearest;
}

}  // namespace vexa
