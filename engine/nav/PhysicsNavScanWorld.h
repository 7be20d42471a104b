// The scan world of the running game: physics answers a graph scan, a ray cast down for the ground and an overlap
// box for obstacles. Triggers are neither ground nor obstacles.
#pragma once

#include "engine/nav/INavScanWorld.h"

namespace engine {

class PhysicsNavScanWorld final : public INavScanWorld {
public:
    std::optional<float> GroundHeight(const Vector3& from, float distance, LayerMask mask) const override;
    bool CheckBox(const Bounds& box, LayerMask mask) const override;
};

}  // namespace engine
