#include "audio/Modules/Core/OverlapDetector.h"

#include "engine/physics/Physics.h"

namespace vexa {

int OverlapDetector::Overlap(OverlapShape shape, const engine::Vector3& position, float radius, float capsuleHeight,
                             int layerMask, std::span<engine::Collider*> results) {
    if (shape == OverlapShape::Capsule) {
        const engine::Vector3 offset = engine::Vector3(0.0f, 1.0f, 0.0f) * (capsuleHeight / 2.0f - radius);
        return engine::Physics::OverlapCapsuleNonAlloc(position + offset, position - offset, radius, results,
                                                       layerMask);
    }
    return engine::Physics::OverlapSphereNonAlloc(position, radius, results, layerMask);
}

}  // namespace vexa
