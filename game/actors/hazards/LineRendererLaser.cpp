/*
 * Copies the beam's points into the referenced line on each draw, and draws nothing when that
 * reference is empty.
 */
#include "game/actors/hazards/LineRendererLaser.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void LineRendererLaser::DrawLaser(const std::vector<engine::Vector3>& points) {
    engine::LineRenderer* line = _lineRenderer.Get();
    if (line == nullptr) return;
    // Resized first, because a longer beam needs room and a shorter one must lose its old tail.
    line->SetPositionCount(static_cast<int>(points.size()));
    line->SetPositions(points);
}

void LineRendererLaser::Reflect(engine::TypeBuilder<LineRendererLaser>& t) {
    t.Base<LaserRenderer>().Field("_lineRenderer", &LineRendererLaser::_lineRenderer);
}

namespace {
const engine::TypeRegistrar<LineRendererLaser> registrar("LineRendererLaser");
}

}  // namespace vexa
