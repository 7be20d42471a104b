// Ray casts of the surface detection, on given layers.
#pragma once

#include "engine/core/Math.h"

namespace engine {
struct RaycastHit;
class SceneObject;
}  // namespace engine

namespace vexa {

class RaycastUtils {
public:
    static constexpr float VerticalOffset = 0.0f;
    static constexpr float Accuracy = 12.0f;

    static bool TryPerformRaycast(const engine::Vector3& origin, const engine::Vector3& direction,
                                  engine::RaycastHit& hit, float maxDistance, int layerMask);
    // Whether `mask` has the bit of the object's layer (modulo 32).
    static bool IsInLayerMask(const engine::SceneObject& object, int layerMask);
};

}  // namespace vexa
