// A box volume: `size` is the full edge length on each local axis.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);

    static void Reflect(TypeBuilder<BoxCollider>& t);

protected:
    ColliderShape WorldShape(const Vector3& lossyScale) const override;

private:
    Vector3 size_{1.0f};
};

}  // namespace engine
