// The physics queries over every active, enabled collider, and the world's settings. Results come nearest first,
// ties by collider id; transforms moved since the last query are seen at once.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// UseGlobal follows queriesHitTriggers(); the other two override it for one query.
enum class QueryTriggerInteraction : std::uint8_t { UseGlobal, Ignore, Collide };

// A static front to the PhysicsWorld singleton, which holds the settings and the colliders.
// Queries return borrowed Collider pointers that the caller does not own, so one kept across
// frames can outlive its collider.
class Physics {
public:
    // A mask, not a layer number: 1 << 2 is 4, the bit of layer 2.
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    // Every bit except that of layer 2. This is the default for rays and shape casts, while
    // overlaps default to AllLayers, so an object on layer 2 is found by a default overlap but
    // missed by a default ray.
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    // What UseGlobal means: whether queries see triggers.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // Direction need not be unit length. A zero direction or a distance that is not positive gives
    // false, as does a miss, and hitInfo is then left as it was. A collider containing the origin
    // is not hit.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo,
                        float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = kInfinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // One call gives the hits nearest first, or an empty vector under the conditions that make
    // Raycast return false.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Shape casts skip colliders the shape already overlaps where it starts.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                           float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The box keeps `orientation` along the whole cast. The sign of each half extent is ignored.
    static bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction,
                        RaycastHit& hitInfo, const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                        float maxDistance = kInfinity, int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Touching counts as overlapping, and results are ordered from `center`.
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                                             int layerMask = AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The points are the centres of the two end spheres, so the volume reaches one radius beyond
    // each.
    static std::vector<Collider*> OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                                 int layerMask = AllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The same into a caller's buffer: the nearest that fit, the rest dropped; returns how many were written.
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                  const Quaternion& orientation = Quaternion(1, 0, 0, 0), int layerMask = AllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Only the first returned count of entries in `results` is written; the rest keep their old
    // contents.
    static int OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                      std::span<Collider*> results, int layerMask = AllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Brings every collider to its transform now (queries and steps do it themselves).
    static void SyncTransforms();

    // Also takes out colliders that are still enabled, which then go unseen by queries until added
    // to the world again.
    static void ResetForTests();

    // A large finite float, not IEEE infinity. Casts shorten it before computing an end point.
    static constexpr float kInfinity = 3.0e38f;
};

}  // namespace engine
