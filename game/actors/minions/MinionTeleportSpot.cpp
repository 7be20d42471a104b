/*
 * Finds places where a minion can be put down, from a single test up to a search. FreeSpotToward
 * walks from the wanted point to the anchor; at each step FreeSpotAt snaps to the grid and tests
 * the cell with IsClear, and InReachOf then casts a ray from the anchor to refuse a spot behind
 * something solid. No state is kept between calls, and trigger colliders are ignored throughout.
 */
#include "game/actors/minions/MinionTeleportSpot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/Pathfinder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace vexa {

namespace {
// A body's width, held above the ground so that the ground itself does not count.
constexpr float kBodyRadius = 0.35f;
// Less the radius of 0.35, this leaves the bottom of the sphere 0.1 above the point.
constexpr float kBodyHeight = 0.45f;
constexpr float kStep = 0.5f;
constexpr int kMaxSteps = 64;
}  // namespace

bool MinionTeleportSpot::IsClear(engine::Vector3 point, const engine::Transform* self) {
    std::array<engine::Collider*, 16> hits{};
    const int count = engine::Physics::OverlapSphereNonAlloc(point + engine::Vector3(0.0f, kBodyHeight, 0.0f),
                                                             kBodyRadius, std::span(hits), engine::Physics::AllLayers,
                                                             engine::QueryTriggerInteraction::Ignore);
    for (int i = 0; i < count; ++i) {
        const engine::Transform& other = hits[static_cast<std::size_t>(i)]->transform();
        // One foreign collider is enough to refuse the point. With a null self every hit counts as
        // foreign.
        if (self == nullptr || !other.IsChildOf(self)) return false;
    }
    return true;
}

std::optional<engine::Vector3> MinionTeleportSpot::FreeSpotAt(engine::Vector3 point, const engine::Transform* self) {
    const engine::Pathfinder* pathfinder = engine::Pathfinder::Instance();
    if (pathfinder == nullptr) return std::nullopt;
    const engine::NearestNode nearest = pathfinder->GetNearestWalkable(point);
    if (!nearest.found()) return std::nullopt;
    // Height is left out, so a cell on a slope is judged by its sideways offset alone: from (2, 0,
    // 3) to a cell at (2.3, 1.5, 3.4) the distance is 0.5, which is accepted.
    const engine::Vector3 flat(nearest.position.x - point.x, 0.0f, nearest.position.z - point.z);
    if (glm::length(flat) > kMaxSnapDistance) return std::nullopt;
    if (!IsClear(nearest.position, self)) return std::nullopt;
    return nearest.position;
}

bool MinionTeleportSpot::InReachOf(engine::Vector3 point, engine::Vector3 anchor, const engine::Transform* self) {
    const engine::Vector3 lift(0.0f, kBodyHeight, 0.0f);
    const engine::Vector3 way = point - anchor;
    const float length = glm::length(way);
    // A point on the anchor is in reach by definition, and dividing by its length below would give
    // no usable direction.
    if (length < 1e-4f) return true;
    // Whatever the anchor stands in (the player's own body) is no wall between.
    const std::vector<engine::Collider*> atAnchor = engine::Physics::OverlapSphere(
        anchor + lift, 0.05f, engine::Physics::AllLayers, engine::QueryTriggerInteraction::Ignore);
    // Both ends are raised equally, so the ray runs parallel to the line between the points and
    // does not graze a flat floor.
    const engine::Ray ray{anchor + lift, way / length};
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, length, engine::Physics::AllLayers,
                                                                     engine::QueryTriggerInteraction::Ignore)) {
        if (hit.collider == nullptr) continue;
        if (std::find(atAnchor.begin(), atAnchor.end(), hit.collider) != atAnchor.end()) continue;
        if (self != nullptr && hit.collider->transform().IsChildOf(self)) continue;
        return false;
    }
    return true;
}

engine::Vector3 MinionTeleportSpot::FreeSpotToward(engine::Vector3 wanted, engine::Vector3 anchor,
                                                   const engine::Transform* self) {
    const float distance = glm::length(anchor - wanted);
    // A distance of 1.8 gives 4 steps, tried at 0, 1/4, 2/4 and 3/4 of the way. The lower bound of
    // 1 keeps the division below valid, and beyond 32 units the upper bound makes the steps longer
    // instead of more numerous.
    const int steps = std::clamp(static_cast<int>(std::ceil(distance / kStep)), 1, kMaxSteps);
    for (int i = 0; i < steps; ++i) {
        const engine::Vector3 at = wanted + (anchor - wanted) * (static_cast<float>(i) / static_cast<float>(steps));
        if (auto spot = FreeSpotAt(at, self); spot && InReachOf(*spot, anchor, self)) return *spot;
    }
    // Returned without a snap or a test, which is why the caller has to know that it is free.
    return anchor;
}

}  // namespace vexa
