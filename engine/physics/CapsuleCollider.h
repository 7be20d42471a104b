// A capsule volume along one local axis; `height` is the full length, end caps included.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    // 0 x, 1 y, 2 z.
    int direction() const { return direction_; }
    void SetDirection(int direction);

    static void Reflect(TypeBuilder<CapsuleCollider>& t);

protected:
    ColliderShape WorldShape(const Vector3& lossyScale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
