// Ray casts of the surface detection, on given layers.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace vexa {

class RaycastUtils {
public:
    static constexpr float VerticalOffset = 0.0f;
    static constexpr float Accuracy = 12.0f;
    static constexpr int RaycastHitsSize = 100;

    static bool TryPerformRaycast(const engine::Vector3& origin, const engine::Vector3& direction,
                                  engine::RaycastHit& hit, float maxDistance, int layerMask);
    // Whether `mask` has the bit of the object's layer (modulo 32).
    static bool IsInLayerMask(const engine::SceneObject& object, int layerMask);

    // Every hit along the ray, nearest first.
    static std::vector<engine::RaycastHit> DoRaycastAll(
        const engine::Vector3& origin, const engine::Vector3& direction, float maxDistance, int layerMask,
        engine::QueryTriggerInteraction triggers = engine::QueryTriggerInteraction::UseGlobal);
    // The nearest hits that fit into `results`; their count.
    static int DoRaycastNonAlloc(const engine::Vector3& origin, const engine::Vector3& direction,
                                 std::span<engine::RaycastHit> results, float maxDistance, int layerMask,
                                 engine::QueryTriggerInteraction triggers = engine::QueryTriggerInteraction::UseGlobal);
    // Thirty level rays all around the origin, one every `Accuracy` degrees from its forward axis on, each into the
    // shared buffer; every hit is appended to `hits` when given (cleared first). Whether any ray hit; `hit` is left
    // empty.
    static bool Perform360Cast(const engine::Vector3& origin, engine::RaycastHit& hit, float maxDistance, int layerMask,
                               std::vector<engine::RaycastHit>* hits = nullptr);

    // The buffer every 360-degree cast writes into; read it before the next one.
    static std::span<const engine::RaycastHit> RaycastHits() { return Buffer(); }

private:
    static std::array<engine::RaycastHit, RaycastHitsSize>& Buffer();
};

}  // namespace vexa
