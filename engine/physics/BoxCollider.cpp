/*
 * Keeps a box's edge lengths non-negative and hands the physics side its scaled half extents,
 * marking the shape dirty on each resize.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
    size_ = glm::abs(size);
    MarkShapeDirty();
}

ColliderShape BoxCollider::WorldShape(const Vector3& lossyScale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    // Size 2 at scale 3 gives a half extent of 3.
    s.halfExtents = size_ * lossyScale * 0.5f;
    return s;
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
    t.Base<Collider>();
    t.Property("size", &BoxCollider::size, &BoxCollider::SetSize);
}

namespace {
const TypeRegistrar<BoxCollider> registrar("BoxCollider");
}

}  // namespace engine
