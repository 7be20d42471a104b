// The Bullet side of one collider (engine-internal): its collision object, its shape and the pose last synced.
#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

struct ColliderNative {
    // What every sync reads comes first, in one cache line.
    const Transform* transform = nullptr;  // set when it joins the world
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{0.0f};
    bool dirty = true;
    bool inWorld = false;
    bool reshapePending = false;  // on the world's list of shapes to rebuild at the next sync
    // Which colliders the broadphase pairs it with (PhysicsWorld::PairClassOf), as last given to it.
    std::uint8_t pairClass = 0;
    // Its object's layer and the layers it excludes, as last given to the broadphase (which pairs neither side
    // excludes).
    int layer = 0;
    int excluded = 0;
    Collider* owner = nullptr;
    std::uint64_t id = 0;
    btCollisionObject object;
    std::unique_ptr<btConvexShape> shape;
    ColliderShape world;   // the shape's last built size
    Vector3 center{0.0f};  // its centre in world space
    // The body on the object or an ancestor, as found at `bodyEpoch` (PhysicsWorld::BodyOf looks again when a body
    // was made or destroyed or a parent changed since).
    Rigidbody* body = nullptr;
    std::uint64_t bodyEpoch = ~std::uint64_t{0};
    ObjectHandle transformHandle;               // tells whether `transform` is still alive when it leaves the world
    ColliderNative* nextOnTransform = nullptr;  // the other colliders on the same transform in the world
    std::uint32_t enableCount = 0;              // a re-enabled collider is a new trigger partner
    std::uint32_t poseVersion = 0;  // grows whenever the pose or the shape changes, so overlap tests can be reused
    // Its leaf in the query tree of its layer (PhysicsWorld::ForEachInBox), or null while out of the world.
    btDbvtNode* queryLeaf = nullptr;
    int queryLayer = 0;
};

}  // namespace engine
