/*
 * Changes a body's settings, gathers the pushes on it and keeps the physics world informed.
 * Enabling and disabling add and remove the body, while construction, destruction and a kinematic
 * switch notify the world. An impulse alters the velocity at once; a force only adds to `force_`.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {

Rigidbody::Rigidbody() {
    PhysicsWorld::NoteBodiesChanged();
}

// Removes the body here as well as in OnDisable, so one destroyed while still enabled is covered
// too.
Rigidbody::~Rigidbody() {
    PhysicsWorld::NoteBodiesChanged();
    PhysicsWorld::Instance().RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
    // Written as a negated test so that NaN, which fails every comparison, is refused as well.
    // AddForce divides by `mass_` and relies on this.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::WarningOnce("Rigidbody.mass", "A rigid body's mass must be above 0; the change is ignored.", this);
        return;
    }
    mass_ = mass;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic != isKinematic_) PhysicsWorld::NotePairingChanged();
    isKinematic_ = kinematic;
    // Drops the pending force so it cannot act once the body is dynamic again; the velocity is
    // kept.
    if (kinematic) force_ = Vector3(0.0f);
}

Vector3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    if (mode == ForceMode::Impulse) {
        velocity_ += force / mass_;
    } else {
        force_ += force;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    const Vector3 at = position();
    const float distance = glm::length(at - explosionPosition);
    float scale = 1.0f;
    if (explosionRadius > 0.0f) {
        if (distance > explosionRadius) return;
        // At distance 4 from a blast of radius 10 the scale is 1 - 4/10 = 0.6.
        scale = 1.0f - distance / explosionRadius;
    }
    Vector3 dir = math::Normalized(at - (explosionPosition - Vector3(0.0f, upwardsModifier, 0.0f)));
    // A body exactly at the lowered point has no direction to be pushed in, so it goes straight
    // up.
    if (dir == Vector3(0.0f)) dir = Vector3(0.0f, 1.0f, 0.0f);
    AddForce(dir * (explosionForce * scale), mode);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Instance().AddBody(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Instance().RemoveBody(*this);
}

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
    t.Property("mass", &Rigidbody::mass, &Rigidbody::SetMass)
        .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
        .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
        .Property("detectCollisions", &Rigidbody::detectCollisions, &Rigidbody::SetDetectCollisions);
}

namespace {
const TypeRegistrar<Rigidbody> registrar("Rigidbody");
}

}  // namespace engine
