// A half-line for the physics queries: an origin and a direction (normalised on use).
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    Vector3 GetPoint(float distance) const { return origin + math::Normalized(direction) * distance; }
};

}  // namespace engine
