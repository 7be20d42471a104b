// The Bullet side of one collider (engine-internal): its collision object, its shape and the pose last synced.
#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

struct ColliderNative {
    btCollisionObject object;
    std::unique_ptr<btConvexShape> shape;
    ColliderShape world;  // the shape's last built size
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{0.0f};
    Vector3 center{0.0f};           // its centre in world space
    Rigidbody* body = nullptr;      // refreshed when added and on each step
    std::uint32_t enableCount = 0;  // a re-enabled collider is a new trigger partner
    bool dirty = true;
    bool inWorld = false;
};

}  // namespace engine
