// `ParticleSystemLaser`: shows a laser's beam as one pooled particle segment between each two of its points.
#pragma once

#include "game/actors/hazards/LaserParticleSegment.h"
#include "game/actors/hazards/LaserRenderer.h"

namespace vexa {

class ParticleSystemLaser : public LaserRenderer {
public:
    void DrawLaser(const std::vector<engine::Vector3>& points) override;

    const std::vector<engine::Ref<LaserParticleSegment>>& ActiveSegments() const { return _activeSegments; }

    static void Reflect(engine::TypeBuilder<ParticleSystemLaser>& t);

private:
    engine::Ref<engine::Template> _laserSegmentTemplate;
    std::vector<engine::Ref<LaserParticleSegment>> _activeSegments;
};

}  // namespace vexa
