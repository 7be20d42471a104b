// What a graph scan asks of the world: the ground under a point and whether a box holds an obstacle. Physics answers
// it with a ray cast down and an overlap box; tests answer it with a fake.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class INavScanWorld {
public:
    virtual ~INavScanWorld() = default;

    // The height of the first ground hit by a ray cast straight down from `from` over `distance`, on `mask`; none
    // when the ray hits nothing.
    virtual std::optional<float> GroundHeight(const Vector3& from, float distance, LayerMask mask) const = 0;
    // Whether a collider on `mask` overlaps the box (triggers never count as obstacles).
    virtual bool CheckBox(const Bounds& box, LayerMask mask) const = 0;
};

}  // namespace engine
