// `ClearParticlesOnDistanceThreshold`: restarts a particle system that jumped further than a threshold in one frame
// (a teleport, a pooled effect reused elsewhere), so no particles streak between its old and new places.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class ParticleSystem;
}

namespace vexa {

class ClearParticlesOnDistanceThreshold : public engine::Component {
public:
    void Update() override;

    static void Reflect(engine::TypeBuilder<ClearParticlesOnDistanceThreshold>& t);

private:
    engine::Ref<engine::ParticleSystem> _particleSystem;
    float _distanceThresholdPerFrame = 0.0f;
    engine::Vector3 _lastPosition{0.0f};
};

}  // namespace vexa
