/*
 * Fits a pool of particle segments to the beam on each draw, then stretches segment i from point i
 * to point i + 1.
 */
#include "game/actors/hazards/ParticleSystemLaser.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void ParticleSystemLaser::DrawLaser(const std::vector<engine::Vector3>& points) {
    // Four points need 3 segments; one point or none gives 0 rather than a negative count.
    const int segments = std::max(static_cast<int>(points.size()) - 1, 0);
    AdjustPoolSize(_activeSegments, segments, TemplateComponent<LaserParticleSegment>(_laserSegmentTemplate));
    for (std::size_t i = 0; i < _activeSegments.size() && i + 1 < points.size(); ++i) {
        if (LaserParticleSegment* segment = _activeSegments[i].Get()) segment->Set(points[i], points[i + 1]);
    }
}

void ParticleSystemLaser::Reflect(engine::TypeBuilder<ParticleSystemLaser>& t) {
    t.Base<LaserRenderer>().Field("_laserSegmentTemplate", &ParticleSystemLaser::_laserSegmentTemplate);
}

namespace {
const engine::TypeRegistrar<ParticleSystemLaser> registrar("ParticleSystemLaser");
}

}  // namespace vexa
