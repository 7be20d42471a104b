/*
 * Stores a capsule's radius, height and axis in valid ranges and derives its scaled shape. Each
 * setter marks the shape dirty, so a change reaches the physics side.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = std::fabs(height);
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int direction) {
    direction_ = std::clamp(direction, 0, 2);
    MarkShapeDirty();
}

ColliderShape CapsuleCollider::WorldShape(const Vector3& lossyScale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.direction = direction_;
    // The two axes across the capsule follow by wrapping round: for direction 2 they are 0 and 1.
    const int a = direction_;
    const int b = (a + 1) % 3;
    const int c = (a + 2) % 3;
    // The larger cross scale wins, since a capsule's section stays round: radius 0.5 with scales 1
    // and 3 gives 1.5.
    s.radius = radius_ * std::max(lossyScale[b], lossyScale[c]);
    // Never shorter than its two caps.
    s.height = std::max(height_ * lossyScale[a], s.radius * 2.0f);
    return s;
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
    t.Base<Collider>();
    t.Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}

namespace {
const TypeRegistrar<CapsuleCollider> registrar("CapsuleCollider");
}

}  // namespace engine
