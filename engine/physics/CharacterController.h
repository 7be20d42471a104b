// An upright capsule moved by code: it slides along non-trigger colliders, climbs steps up to `stepOffset` and
// knows whether its last move ended on the ground.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CharacterController : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    // Degrees: ground steeper than this counts as a wall.
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float offset) { stepOffset_ = offset < 0.0f ? 0.0f : offset; }

    bool isGrounded() const { return isGrounded_; }
    Vector3 velocity() const { return velocity_; }

    // Moves by `motion` at once (no gravity).
    void Move(const Vector3& motion);
    // Moves at `speed` (its vertical part ignored) for this frame, falling under gravity; true when grounded.
    bool SimpleMove(const Vector3& speed);

    static void Reflect(TypeBuilder<CharacterController>& t);

protected:
    ColliderShape WorldShape(const Vector3& lossyScale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float slopeLimit_ = 45.0f;
    float stepOffset_ = 0.3f;
    float fallSpeed_ = 0.0f;
    Vector3 velocity_{0.0f};
    bool isGrounded_ = false;
};

}  // namespace engine
