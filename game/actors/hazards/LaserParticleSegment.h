// `LaserParticleSegment`: one pooled piece of a particle laser beam: placed at the segment's start facing its end,
// its child particle systems emit along a shape half the segment long, at a rate that grows with the length.
#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class LaserParticleSegment : public engine::Component {
public:
    struct ChildParticles {
        engine::Ref<engine::ParticleSystem> particle;
        float rateOverTimePerUnit = 0.0f;

        static void Reflect(engine::TypeBuilder<ChildParticles>& t);
    };

    void Set(engine::Vector3 startPoint, engine::Vector3 endPoint);
    void ClearParticles();

    static void Reflect(engine::TypeBuilder<LaserParticleSegment>& t);

private:
    std::vector<ChildParticles> _childParticles;
};

}  // namespace vexa
