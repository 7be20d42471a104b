/*
 * Casts rays through the engine's physics and reports the hits in several forms. The
 * list-returning cast is the base: the span variant cuts its result to the space given, and the
 * full-circle sweep runs the span variant once per direction. The sweep's rays share one static
 * buffer, so hits are copied out of it before the next ray is cast.
 */
#include "audio/Modules/Core/RaycastUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace vexa {

bool RaycastUtils::TryPerformRaycast(const engine::Vector3& origin, const engine::Vector3& direction,
                                     engine::RaycastHit& hit, float maxDistance, int layerMask) {
    return engine::Physics::Raycast(origin, direction, hit, maxDistance, layerMask);
}

std::array<engine::RaycastHit, RaycastUtils::RaycastHitsSize>& RaycastUtils::Buffer() {
    // One array for the whole program, made on first use. Each ray writes from the front, so after
    // a sweep it holds the last ray's hits, possibly followed by leftovers of earlier rays.
    static std::array<engine::RaycastHit, RaycastHitsSize> hits{};
    return hits;
}

std::vector<engine::RaycastHit> RaycastUtils::DoRaycastAll(const engine::Vector3& origin,
                                                           const engine::Vector3& direction, float maxDistance,
                                                           int layerMask, engine::QueryTriggerInteraction triggers) {
    return engine::Physics::RaycastAll(engine::Ray{origin, direction}, maxDistance, layerMask, triggers);
}

int RaycastUtils::DoRaycastNonAlloc(const engine::Vector3& origin, const engine::Vector3& direction,
                                    std::span<engine::RaycastHit> results, float maxDistance, int layerMask,
                                    engine::QueryTriggerInteraction triggers) {
    const std::vector<engine::RaycastHit> all = DoRaycastAll(origin, direction, maxDistance, layerMask, triggers);
    // With 130 hits and 100 slots the first 100 are copied and 100 is returned; with 3 hits, slots
    // 3 to 99 keep their old content.
    const std::size_t count = std::min(all.size(), results.size());
    std::copy_n(all.begin(), count, results.begin());
    return static_cast<int>(count);
}

bool RaycastUtils::Perform360Cast(const engine::Vector3& origin, engine::RaycastHit& hit, float maxDistance,
                                  int layerMask, std::vector<engine::RaycastHit>* hits) {
    hit = engine::RaycastHit{};
    if (hits != nullptr) hits->clear();
    const engine::Vector3 from = origin + engine::Vector3(0.0f, 1.0f, 0.0f) * VerticalOffset;
    // 360 / 12 gives 30 rays, at 0 to 348 degrees, so the forward direction is not cast twice.
    const int rays = static_cast<int>(360.0f / Accuracy);
    bool any = false;
    for (int i = 0; i < rays; ++i) {
        const float angle = glm::radians(Accuracy * static_cast<float>(i));
        // Turning about up from forward (+z) toward +x, as the engine's rotations do.
        const engine::Vector3 direction(std::sin(angle), 0.0f, std::cos(angle));
        const int found = DoRaycastNonAlloc(from, direction, Buffer(), maxDistance, layerMask);
        any = any || found > 0;
        // Only the first `found` entries belong to this ray.
        if (hits != nullptr) hits->insert(hits->end(), Buffer().begin(), Buffer().begin() + found);
    }
    return any;
}

bool RaycastUtils::IsInLayerMask(const engine::SceneObject& object, int layerMask) {
    // Layer 33 tests bit 1: the mask with 31 keeps the shift inside the 32 bits, and the unsigned
    // shift makes layer 31 work like the others.
    return ((static_cast<unsigned>(layerMask) >> (static_cast<unsigned>(object.layer()) & 31u)) & 1u) != 0;
}

}  // namespace vexa
