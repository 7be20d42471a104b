// A sphere volume; a non-uniform scale takes its largest axis.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    static void Reflect(TypeBuilder<SphereCollider>& t);

protected:
    ColliderShape WorldShape(const Vector3& lossyScale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
