// What a ray or shape cast hit; the collider pointer is only valid inside the call that got it.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;
class SceneObject;
class Transform;

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;

    SceneObject* sceneObject() const;
    Transform* transform() const;
};

}  // namespace engine
