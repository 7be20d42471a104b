// A contact reported to OnCollisionEnter/Exit: the other collider, its body, and one contact point.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // pointing from the other collider towards the receiver
    Vector3 relativeVelocity{0.0f};
};

}  // namespace engine
