/*
 * Ties a collider component to its Bullet object and answers geometric queries about it. Shape
 * setters only mark the native side dirty, while trigger and layer changes report that pairings
 * changed. The queries call Sync first and then work from the cached world centre, rotation and
 * shape. Enabling adds the collider to the physics world; disabling or destroying removes it.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/ColliderNative.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {
namespace {

Vector3 Axis(int direction) {
    Vector3 axis(0.0f);
    axis[std::clamp(direction, 0, 2)] = 1.0f;
    return axis;
}

}  // namespace

// Both the native record and the Bullet object point back here, so a hit can be traced to its
// collider.
Collider::Collider() : native_(std::make_unique<ColliderNative>()) {
    native_->owner = this;
    native_->object.setUserPointer(this);
}

// Runs before the members are destroyed, so the native object still exists while it is removed.
// OnDisable may have removed it already.
Collider::~Collider() {
    PhysicsWorld::Instance().Remove(*this);
}

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeDirty();
}

void Collider::SetIsTrigger(bool trigger) {
    // Setting the same value again reports no pairing change.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    PhysicsWorld::NotePairingChanged();
}

void Collider::SetExcludeLayers(LayerMask layers) {
    if (layers.value == excludeLayers_.value) return;
    excludeLayers_ = layers;
    PhysicsWorld::NotePairingChanged();
}

void Collider::MarkShapeDirty() {
    PhysicsWorld::Instance().NoteShapeChange(*native_);
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return PhysicsWorld::BodyOf(*native_);
}

Bounds Collider::bounds() const {
    // Sync may update the native state, hence the const_cast; it has to come before that state is
    // read.
    PhysicsWorld::Sync(const_cast<Collider&>(*this));
    const ColliderNative& n = *native_;
    Bounds b;
    b.center = n.center;
    const glm::mat3 r = glm::mat3_cast(n.rotation);
    switch (n.world.kind) {
        case ColliderShape::Kind::Box:
            // Each world extent sums what the three turned half edges reach along that axis. Half
            // extents (2, 1, 1) turned 90 degrees about z give (1, 2, 1).
            for (int i = 0; i < 3; ++i) {
                b.extents[i] = std::fabs(r[0][i]) * n.world.halfExtents.x + std::fabs(r[1][i]) * n.world.halfExtents.y +
                               std::fabs(r[2][i]) * n.world.halfExtents.z;
            }
            break;
        case ColliderShape::Kind::Sphere:
            b.extents = Vector3(n.world.radius);
            break;
        case ColliderShape::Kind::Capsule: {
            // Distance from the centre to a cap's centre: height 2 and radius 0.5 give 0.5. The
            // box around that inner segment is then widened by the radius.
            const float half = std::max(n.world.height * 0.5f - n.world.radius, 0.0f);
            b.extents = glm::abs(r * Axis(n.world.direction) * half) + Vector3(n.world.radius);
            break;
        }
    }
    return b;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    PhysicsWorld::Sync(const_cast<Collider&>(*this));
    const ColliderNative& n = *native_;
    // The conjugate of a unit quaternion is its inverse, so this takes the point into the
    // collider's own axes.
    const Vector3 local = glm::conjugate(n.rotation) * (position - n.center);
    Vector3 nearest = local;
    switch (n.world.kind) {
        case ColliderShape::Kind::Box:
            nearest = glm::clamp(local, -n.world.halfExtents, n.world.halfExtents);
            break;
        case ColliderShape::Kind::Sphere:
        case ColliderShape::Kind::Capsule: {
            // The nearest point on the capsule's inner segment; for a sphere it stays at the
            // centre.
            Vector3 core(0.0f);
            if (n.world.kind == ColliderShape::Kind::Capsule) {
                const int axis = std::clamp(n.world.direction, 0, 2);
                const float half = std::max(n.world.height * 0.5f - n.world.radius, 0.0f);
                core[axis] = std::clamp(local[axis], -half, half);
            }
            const Vector3 off = local - core;
            const float length = glm::length(off);
            // Pulls an outside point back to the surface: at distance 2 with radius 0.5 the offset
            // is scaled by 0.25. Points within the radius stay put, which also avoids dividing by
            // zero.
            if (length > n.world.radius) nearest = core + off * (n.world.radius / length);
            break;
        }
    }
    // An inside point was left untouched, so exact comparison works. Returning the input itself
    // avoids rounding from turning it there and back, and Raycast relies on that equality.
    if (nearest == local) return position;
    return n.center + n.rotation * nearest;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    PhysicsWorld::Sync(const_cast<Collider&>(*this));
    const Vector3 dir = math::Normalized(ray.direction);
    // Written as a negation so that a NaN distance is refused too.
    if (dir == Vector3(0.0f) || !(maxDistance > 0.0f)) return false;
    // Turns an infinite distance into a finite end point.
    const float length = std::min(maxDistance, 1.0e5f);
    const btVector3 from = PhysicsWorld::ToBt(ray.origin);
    const btVector3 to = PhysicsWorld::ToBt(ray.origin + dir * length);
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    btTransform fromT(btQuaternion::getIdentity(), from);
    btTransform toT(btQuaternion::getIdentity(), to);
    // Tests this shape alone, so no other collider can block the ray.
    btCollisionWorld::rayTestSingle(fromT, toT, &native_->object, native_->shape.get(),
                                    native_->object.getWorldTransform(), cb);
    if (!cb.hasHit()) return false;
    if (ClosestPoint(ray.origin) == ray.origin) return false;  // a ray from inside leaves without a hit
    // hitInfo is written only from here on; a miss leaves the caller's value untouched.
    hitInfo.collider = const_cast<Collider*>(this);
    // The fraction is of the capped length: 0.25 of a 20 long ray is 5.
    hitInfo.distance = cb.m_closestHitFraction * length;
    hitInfo.point = ray.origin + dir * hitInfo.distance;
    hitInfo.normal = math::Normalized(PhysicsWorld::FromBt(cb.m_hitNormalWorld));
    return true;
}

void Collider::Reflect(TypeBuilder<Collider>& t) {
    // Properties are bound to the setters, so a value set through them also marks the shape or
    // pairing change.
    t.Property("center", &Collider::center, &Collider::SetCenter)
        .Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger)
        .Property("excludeLayers", &Collider::excludeLayers, &Collider::SetExcludeLayers);
}

namespace {
const TypeRegistrar<Collider> registrar("Collider");
}

}  // namespace engine
