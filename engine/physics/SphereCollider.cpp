/*
 * Builds the sphere's shape from its radius and the scale it is handed. WorldShape reads
 * `radius_`, so a new radius must mark the shape dirty.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = std::fabs(radius);
    MarkShapeDirty();
}

ColliderShape SphereCollider::WorldShape(const Vector3& lossyScale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    // Radius 0.5 under scale (1, 3, 2) gives 1.5.
    s.radius = radius_ * std::max({lossyScale.x, lossyScale.y, lossyScale.z});
    return s;
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
    t.Base<Collider>();
    t.Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

namespace {
const TypeRegistrar<SphereCollider> registrar("SphereCollider");
}

}  // namespace engine
