// A moving body: the fixed step integrates its velocity under gravity and forces and moves its transform; contacts
// with non-trigger colliders push it out and stop it along the contact normal. No rotation is simulated.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

enum class ForceMode : std::uint8_t {
    Force,    // newtons over the step: divided by mass, times the step length
    Impulse,  // a change of momentum now: divided by mass
};

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool gravity) { useGravity_ = gravity; }
    // Off: its colliders take part in no contact and no trigger.
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect) { detectCollisions_ = detect; }
    const Vector3& velocity() const { return velocity_; }
    void SetVelocity(const Vector3& velocity) { velocity_ = velocity; }
    Vector3 position() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Pushes away from `explosionPosition` (lowered by `upwardsModifier` for the direction), falling off linearly to
    // nothing at `explosionRadius` (0: no fall-off); a body beyond the radius is untouched.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Rigidbody>& t);

private:
    friend class PhysicsWorld;

    Vector3 velocity_{0.0f};
    Vector3 force_{0.0f};  // accumulated until the next step
    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    bool detectCollisions_ = true;
};

}  // namespace engine
