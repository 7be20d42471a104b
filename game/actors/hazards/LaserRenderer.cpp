/*
 * Keeps the pooled impact effects matched in number to the points of the latest trace and moves
 * each one to its point.
 */
#include "game/actors/hazards/LaserRenderer.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void LaserRenderer::DrawImpactPoints(const std::vector<engine::Vector3>& points) {
    AdjustPoolSize(_activeImpactParticles, static_cast<int>(points.size()),
                   TemplateComponent<engine::ParticleSystem>(_impactVfxTemplate));
    // Both bounds are needed: without a pool or a template the list can stay shorter than the
    // points.
    for (std::size_t i = 0; i < _activeImpactParticles.size() && i < points.size(); ++i) {
        if (engine::ParticleSystem* particle = _activeImpactParticles[i].Get()) {
            particle->transform().SetPosition(points[i]);
        }
    }
}

void LaserRenderer::Reflect(engine::TypeBuilder<LaserRenderer>& t) {
    t.Field("pool", &LaserRenderer::pool).Field("_impactVfxTemplate", &LaserRenderer::_impactVfxTemplate);
}

namespace {
const engine::TypeRegistrar<LaserRenderer> registrar("LaserRenderer");
}

}  // namespace vexa
