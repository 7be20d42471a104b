/*
 * Answers ray, shape-cast and overlap queries against the colliders held by PhysicsWorld. The
 * public methods build a Bullet shape or pose and hand it to CastRay, Sweep, OverlapOrdered or
 * OverlapSphereOrdered. Those call SyncAll so that moved transforms count, gather candidates by
 * bounds, filter them by layer and trigger flag, run the exact test, and rank by distance and then
 * collider id. Working lists are static vectors shared between calls without a lock, so queries
 * must not run on two threads at once, and a returned reference lasts only until the next query
 * using that list.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderNative.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Casts longer than this are cut: Bullet's float sweeps lose all precision far beyond any level.
constexpr float kMaxCast = 1.0e5f;

// Bit n of the mask admits layer n: with DefaultRaycastLayers (~4) an object on layer 2 fails and
// one on layer 3 passes. The & 31 keeps the shift within the width of an int.
struct Filter {
    int mask = Physics::AllLayers;
    bool triggers = true;
    bool Passes(const Collider* c) const {
        return c != nullptr && ((mask >> (c->sceneObject().layer() & 31)) & 1) != 0 && (triggers || !c->isTrigger());
    }
};

// UseGlobal is resolved here, once per query, so a change of the global setting affects the next
// query.
Filter MakeFilter(int mask, QueryTriggerInteraction triggers) {
    Filter f;
    f.mask = mask;
    f.triggers = triggers == QueryTriggerInteraction::Collide ||
                 (triggers == QueryTriggerInteraction::UseGlobal && PhysicsWorld::Instance().queriesHitTriggers);
    return f;
}

// The id makes equal distances sort the same way each time, whatever order the candidates were
// visited in.
bool Nearer(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->id() < b.collider->id();
}

// Scratch kept between queries so that a query allocates nothing once warm.
std::vector<RaycastHit>& HitScratch() {
    static std::vector<RaycastHit> hits;
    return hits;
}
std::vector<Collider*>& OverlapScratch() {
    static std::vector<Collider*> found;
    return found;
}
std::vector<Collider*>& StartScratch() {
    // Kept apart from OverlapScratch so that a sweep's starting overlaps have a list of their own,
    // which must stay intact until the sweep ends.
    static std::vector<Collider*> found;
    return found;
}
struct Ranked {
    float distance;
    Collider* collider;
};
std::vector<Ranked>& RankScratch() {
    static std::vector<Ranked> ranked;
    return ranked;
}

// Collects hits for CastRay. It does not consult `filter` itself, so the caller has to reject
// colliders before testing them. The closest fraction is returned unlowered, because Bullet would
// otherwise drop hits farther than the nearest one so far.
struct RayCallback : btCollisionWorld::RayResultCallback {
    Filter filter;
    Vector3 origin{0.0f};
    Vector3 dir{0.0f};
    float length = 0.0f;
    std::vector<RaycastHit>* out = nullptr;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        RaycastHit hit;
        hit.collider = PhysicsWorld::ColliderOf(r.m_collisionObject);
        // Bullet reports a fraction of the segment: 0.25 on a ray of length 40 is a distance of
        // 10.
        hit.distance = r.m_hitFraction * length;
        hit.point = origin + dir * hit.distance;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hit.normal = math::Normalized(PhysicsWorld::FromBt(n));
        // A ray from inside a collider does not hit it.
        if (hit.collider->ClosestPoint(origin) != origin) out->push_back(hit);
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // keep every hit
    }
};

// Every hit of the ray, nearest first.
std::vector<RaycastHit>& CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, int mask,
                                 QueryTriggerInteraction triggers) {
    std::vector<RaycastHit>& hits = HitScratch();
    // Cleared before the early return below, or a rejected ray would hand back the hits of the
    // previous one.
    hits.clear();
    const Vector3 dir = math::Normalized(direction);
    // Written as a negated comparison so that a NaN distance is rejected along with zero and
    // negative ones.
    if (dir == Vector3(0.0f) || !(maxDistance > 0.0f)) return hits;
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.SyncAll();
    RayCallback cb;
    cb.filter = MakeFilter(mask, triggers);
    cb.origin = origin;
    cb.dir = dir;
    // The default kInfinity would give an end point far beyond useful float precision; it becomes
    // 100000 here. Fractions are scaled by this shortened length, not by maxDistance.
    cb.length = std::min(maxDistance, kMaxCast);
    cb.out = &hits;
    const btTransform from(btQuaternion::getIdentity(), PhysicsWorld::ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), PhysicsWorld::ToBt(origin + dir * cb.length));
    world.ForEachOnSegment(from.getOrigin(), to.getOrigin(), mask, [&](ColliderNative& n) {
        // The trigger flag is checked only here, so this has to come before the ray test.
        if (!cb.filter.Passes(n.owner)) return;
        btCollisionWorld::rayTestSingle(from, to, &n.object, n.object.getCollisionShape(), n.object.getWorldTransform(),
                                        cb);
    });
    std::sort(hits.begin(), hits.end(), Nearer);
    return hits;
}

// Into `out`, the colliders whose bounds meet the box and that pass the filter.
void InBounds(const btVector3& lo, const btVector3& hi, const Filter& filter, std::vector<Collider*>& out) {
    PhysicsWorld::Instance().ForEachInBox(lo, hi, filter.mask, [&](ColliderNative& n) {
        if (filter.Passes(n.owner)) out.push_back(n.owner);
    });
}

// The colliders `shape` at `pose` overlaps (touching counts), unordered and without repeats. A distance test of
// the two convex cores against their margins: no contact points are built, so nothing is allocated per candidate.
void Overlap(const btConvexShape& shape, const btTransform& pose, const Filter& filter, std::vector<Collider*>& out) {
    out.clear();
    btVector3 lo;
    btVector3 hi;
    shape.getAabb(pose, lo, hi);
    InBounds(lo, hi, filter, out);
    // Distance returns false when the cores themselves intersect, and such a collider stays.
    // Otherwise it goes only if the gap exceeds both margins. A Bullet sphere is a point whose
    // margin is its radius: radii 1 and 0.5 with centres 1.4 apart give 1.4 <= 1.5, an overlap.
    std::erase_if(out, [&](Collider* c) {
        const btCollisionObject& other = PhysicsWorld::NativeOf(*c).object;
        // The cast holds because PhysicsWorld::MakeShape builds only boxes, spheres and capsules,
        // all of them convex.
        const auto* otherShape = static_cast<const btConvexShape*>(other.getCollisionShape());
        btGjkEpaSolver2::sResults result;
        return btGjkEpaSolver2::Distance(&shape, pose, otherShape, other.getWorldTransform(), btVector3(1, 0, 0),
                                         result) &&
               result.distance > shape.getMargin() + otherShape->getMargin();
    });
    // Pointer order serves unique here and the binary search in SweepCallback; callers that need
    // nearest first rank the list again.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// The ranked colliders into `out`, nearest first, ties by id.
void WriteNearestFirst(std::vector<Ranked>& ranked, std::vector<Collider*>& out) {
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider->id() < b.collider->id();
    });
    // `out` may be the list the ranking was made from: the pointers were already copied into
    // `ranked`, so overwriting it loses nothing, and resizing drops those that were not ranked.
    out.resize(ranked.size());
    for (size_t i = 0; i < ranked.size(); ++i)
        out[i] = ranked[i].collider;
}

// Overlaps nearest `from` first (by the distance to each collider's closest point), ties by id.
std::vector<Collider*>& OverlapOrdered(const btConvexShape& shape, const btTransform& pose, const Vector3& from,
                                       int mask, QueryTriggerInteraction triggers) {
    // Must come before Overlap, which reads both the query trees and the Bullet transforms that
    // the sync updates.
    PhysicsWorld::Instance().SyncAll();
    std::vector<Collider*>& found = OverlapScratch();
    Overlap(shape, pose, MakeFilter(mask, triggers), found);
    std::vector<Ranked>& ranked = RankScratch();
    ranked.clear();
    // A collider containing `from` has distance 0 and so comes first; several of them are ordered
    // by id.
    for (Collider* c : found)
        ranked.push_back({glm::length(c->ClosestPoint(from) - from), c});
    WriteNearestFirst(ranked, found);
    return found;
}

// The colliders a sphere overlaps (touching counts), nearest its centre first, ties by id. The distance from the
// centre to each candidate's closest point decides both the overlap and the order, so a sphere needs no convex test.
std::vector<Collider*>& OverlapSphereOrdered(const Vector3& center, float radius, int mask,
                                             QueryTriggerInteraction triggers) {
    PhysicsWorld::Instance().SyncAll();
    std::vector<Collider*>& found = OverlapScratch();
    found.clear();
    // A zero or negative radius becomes a tiny probe, so the query acts almost as a point test.
    radius = std::max(radius, 1e-4f);
    const btVector3 reach(radius, radius, radius);
    const btVector3 at = PhysicsWorld::ToBt(center);
    // The box around the sphere only picks candidates. With radius 1, a closest point at offset
    // (0.9, 0, 0.9) is inside the box but about 1.27 away, and the distance check below drops it.
    InBounds(at - reach, at + reach, MakeFilter(mask, triggers), found);
    std::vector<Ranked>& ranked = RankScratch();
    ranked.clear();
    for (Collider* c : found) {
        const float distance = glm::length(c->ClosestPoint(center) - center);
        if (distance <= radius) ranked.push_back({distance, c});
    }
    WriteNearestFirst(ranked, found);
    return found;
}

// Expects `found` to be nearest first already: with 5 found and room for 3, the 3 nearest are
// written and 3 is returned. An empty span gives 0.
int CopyInto(const std::vector<Collider*>& found, std::span<Collider*> results) {
    const size_t n = std::min(found.size(), results.size());
    std::copy_n(found.begin(), n, results.begin());
    return static_cast<int>(n);
}

// Keeps the single nearest hit of a sweep. Bullet's closest fraction is left unlowered on purpose:
// it passes on only hits strictly below that value, so lowering it would hide a second collider at
// an equal fraction and the id could no longer settle the tie.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    Filter filter;
    const std::vector<Collider*>* skip = nullptr;  // sorted
    Vector3 dir{0.0f};
    bool found = false;
    // Above any fraction Bullet reports (0 to 1), so the first hit wins on this alone and
    // hit.collider is not read while still null.
    float fraction = 2.0f;
    RaycastHit hit;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject);
        // Needs `skip` sorted by pointer, as Overlap leaves it.
        if (std::binary_search(skip->begin(), skip->end(), c)) return m_closestHitFraction;
        const bool nearer = r.m_hitFraction < fraction || (r.m_hitFraction == fraction && c->id() < hit.collider->id());
        if (!nearer) return m_closestHitFraction;
        found = true;
        fraction = r.m_hitFraction;
        hit.collider = c;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hit.normal = math::Normalized(PhysicsWorld::FromBt(n));
        // For convex shapes Bullet gives this point in world space despite its name, so it is not
        // rotated as a local normal would be.
        hit.point = PhysicsWorld::FromBt(r.m_hitPointLocal);
        return m_closestHitFraction;
    }
};

// Moves the shape in a straight line without turning it and reports the first collider met.
// hitInfo is written only when the result is true.
bool Sweep(const btConvexShape& shape, const Vector3& origin, const Quaternion& rotation, const Vector3& direction,
           float maxDistance, int mask, QueryTriggerInteraction triggers, RaycastHit& hitInfo) {
    const Vector3 dir = math::Normalized(direction);
    if (dir == Vector3(0.0f) || !(maxDistance > 0.0f)) return false;
    PhysicsWorld& world = PhysicsWorld::Instance();
    world.SyncAll();
    const Filter filter = MakeFilter(mask, triggers);
    const float length = std::min(maxDistance, kMaxCast);
    const btTransform from(PhysicsWorld::ToBt(rotation), PhysicsWorld::ToBt(origin));
    const btTransform to(PhysicsWorld::ToBt(rotation), PhysicsWorld::ToBt(origin + dir * length));
    std::vector<Collider*>& start = StartScratch();
    // Uses the same filter and pose as the start of the sweep, and must run before it, since the
    // callback skips whatever is listed here.
    Overlap(shape, from, filter, start);
    SweepCallback cb;
    cb.filter = filter;
    cb.skip = &start;
    cb.dir = dir;
    // The candidates are those whose bounds meet the bounds of the whole sweep.
    btVector3 lo;
    btVector3 hi;
    btVector3 endLo;
    btVector3 endHi;
    shape.getAabb(from, lo, hi);
    shape.getAabb(to, endLo, endHi);
    // As the rotation is constant and the path straight, the union of the start and end boxes
    // holds the whole sweep: a box of half size 0.5 going from x = 0 to x = 10 spans -0.5 to 10.5.
    lo.setMin(endLo);
    hi.setMax(endHi);
    world.ForEachInBox(lo, hi, mask, [&](ColliderNative& n) {
        // SweepCallback does not check its filter, so rejected colliders must be dropped before
        // the test.
        if (!filter.Passes(n.owner)) return;
        btCollisionWorld::objectQuerySingle(&shape, from, to, &n.object, n.object.getCollisionShape(),
                                            n.object.getWorldTransform(), cb, 0.0f);
    });
    if (!cb.found) return false;
    hitInfo = cb.hit;
    // The callback leaves the distance unset; a fraction of 0.25 over a length of 10 gives 2.5.
    hitInfo.distance = cb.fraction * length;
    return true;
}

btTransform Pose(const Vector3& position, const Quaternion& rotation) {
    return btTransform(PhysicsWorld::ToBt(rotation), PhysicsWorld::ToBt(position));
}

// A capsule between two sphere centres, as a shape along y and the rotation that lays y on the segment.
struct CapsuleProbe {
    btCapsuleShape shape;
    btTransform pose;
    // Bullet's capsule height is the distance between the sphere centres, without the caps. Points
    // (0,0,0) and (0,3,0) with radius 0.5 give height 3 centred at y = 1.5, and a total length of
    // 4.
    CapsuleProbe(const Vector3& p0, const Vector3& p1, float radius)
        : shape(std::max(radius, 1e-4f), glm::length(p1 - p0)), pose(Pose((p0 + p1) * 0.5f, Quaternion(1, 0, 0, 0))) {
        const Vector3 axis = math::Normalized(p1 - p0);
        // Coinciding points leave no axis to turn to: the rotation stays identity and the height
        // is 0, which makes the capsule a sphere.
        if (axis != Vector3(0.0f)) {
            pose.setRotation(PhysicsWorld::ToBt(Quaternion(Vector3(0.0f, 1.0f, 0.0f), axis)));
        }
    }
};

}  // namespace

Vector3 Physics::gravity() {
    return PhysicsWorld::Instance().gravity;
}
void Physics::SetGravity(const Vector3& gravity) {
    // PhysicsWorld::Step reads this value for each body that uses gravity, so a change takes hold
    // at the next step.
    PhysicsWorld::Instance().gravity = gravity;
}
bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Instance().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Instance().queriesHitTriggers = hit;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    // All hits are gathered and sorted even though one is wanted, so this agrees with the first
    // entry of RaycastAll. On a miss hitInfo keeps its old contents.
    const std::vector<RaycastHit>& hits = CastRay(origin, direction, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    hitInfo = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    // Returning by value copies the scratch list, so the caller's result survives later queries.
    return CastRay(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hitInfo,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    const btSphereShape shape(std::max(radius, 1e-4f));
    // A sphere looks the same from any side, so the identity rotation will do.
    return Sweep(shape, origin, Quaternion(1, 0, 0, 0), direction, maxDistance, layerMask, triggers, hitInfo);
}

bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hitInfo,
                      const Quaternion& orientation, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // Negative sizes are mirrored and thin ones thickened: (-1, 0, 2) becomes (1, 0.0001, 2).
    const btBoxShape shape(PhysicsWorld::ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    return Sweep(shape, center, orientation, direction, maxDistance, layerMask, triggers, hitInfo);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return OverlapSphereOrdered(position, radius, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    const btBoxShape shape(PhysicsWorld::ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    // Ranked by distance from the box's centre, not from its surface.
    return OverlapOrdered(shape, Pose(center, orientation), center, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               int layerMask, QueryTriggerInteraction triggers) {
    const CapsuleProbe probe(point0, point1, radius);
    // Ranked from the midpoint of the segment, so a collider near one end can come after one
    // beside the middle.
    return OverlapOrdered(probe.shape, probe.pose, (point0 + point1) * 0.5f, layerMask, triggers);
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
    // Copies out of the scratch list directly, so no vector is made for the caller.
    return CopyInto(OverlapSphereOrdered(position, radius, layerMask, triggers), results);
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Collider*> results,
                                const Quaternion& orientation, int layerMask, QueryTriggerInteraction triggers) {
    const btBoxShape shape(PhysicsWorld::ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    return CopyInto(OverlapOrdered(shape, Pose(center, orientation), center, layerMask, triggers), results);
}

int Physics::OverlapCapsuleNonAlloc(const Vector3& point0, const Vector3& point1, float radius,
                                    std::span<Collider*> results, int layerMask, QueryTriggerInteraction triggers) {
    const CapsuleProbe probe(point0, point1, radius);
    return CopyInto(OverlapOrdered(probe.shape, probe.pose, (point0 + point1) * 0.5f, layerMask, triggers), results);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Instance().SyncAll();
}

void Physics::ResetForTests() {
    // Empties the world of colliders and bodies, and puts gravity back to -9.81 on y and
    // queriesHitTriggers to true.
    PhysicsWorld::Instance().ResetForTests();
}

}  // namespace engine
