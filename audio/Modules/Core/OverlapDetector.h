// The probe of the area and surface detection: the colliders on some layers that touch a sphere or an upright
// capsule.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Math.h"

namespace engine {
class Collider;
}

namespace vexa {

enum class OverlapShape : std::int32_t { Sphere = 0, Capsule = 1 };

class OverlapDetector {
public:
    // How many colliders were written into `results` (at most its size). The capsule's end spheres sit at
    // position ± up × (capsuleHeight / 2 − radius).
    static int Overlap(OverlapShape shape, const engine::Vector3& position, float radius, float capsuleHeight,
                       int layerMask, std::span<engine::Collider*> results);
    // The first `count` results' collider whose closest point is nearest `position`; the earliest on ties.
    static engine::Collider* Nearest(const engine::Vector3& position, std::span<engine::Collider* const> results,
                                     int count);
};

}  // namespace vexa
