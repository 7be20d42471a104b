// `ClearTrailOnDistanceThreshold`: drops a trail whose object jumped further than a threshold in one frame (a
// teleport, a respawn, a pooled object reused elsewhere), so no streak joins its old and new places.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class TrailRenderer;
}

namespace vexa {

class ClearTrailOnDistanceThreshold : public engine::Component {
public:
    void Update() override;

    static void Reflect(engine::TypeBuilder<ClearTrailOnDistanceThreshold>& t);

private:
    engine::Ref<engine::TrailRenderer> _trailRenderer;
    float _distanceThresholdPerFrame = 0.0f;
    engine::Vector3 _lastPosition{0.0f};
};

}  // namespace vexa
