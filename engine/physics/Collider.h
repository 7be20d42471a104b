// A collision volume on a SceneObject; the physics world sees it for queries, triggers and contacts while it is
// active and enabled.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class Rigidbody;
struct ColliderNative;

// The world-space size of a collider's shape, in its own frame; a capsule's height includes its end caps.
struct ColliderShape {
    enum class Kind : std::uint8_t { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 halfExtents{0.5f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // the capsule's axis: 0 x, 1 y, 2 z
};

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Contacts and triggers skip colliders on these layers (queries do not).
    LayerMask excludeLayers() const { return excludeLayers_; }
    void SetExcludeLayers(LayerMask layers);

    // The world-space box around the volume.
    Bounds bounds() const;
    // The body on this object or the nearest ancestor, or null.
    Rigidbody* attachedRigidbody() const;
    // A ray against this collider alone, whatever its layer, trigger flag or world membership.
    bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;
    // The point of the volume nearest `position` (the position itself when inside).
    Vector3 ClosestPoint(const Vector3& position) const;

    // Breaks ties in query order: creation order, stable over a run.
    std::uint64_t id() const { return creationOrder(); }

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Collider>& t);

protected:
    // The shape with the object's scale applied.
    virtual ColliderShape WorldShape(const Vector3& lossyScale) const = 0;
    // Sizes changed: the next query or step rebuilds the shape.
    void MarkShapeDirty();

private:
    friend class PhysicsWorld;

    std::unique_ptr<ColliderNative> native_;
    Vector3 center_{0.0f};
    LayerMask excludeLayers_{};
    bool isTrigger_ = false;
};

}  // namespace engine
