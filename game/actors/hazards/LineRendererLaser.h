// `LineRendererLaser`: shows a laser's beam as one line through its points.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "game/actors/hazards/LaserRenderer.h"

namespace vexa {

class LineRendererLaser : public LaserRenderer {
public:
    void DrawLaser(const std::vector<engine::Vector3>& points) override;

    static void Reflect(engine::TypeBuilder<LineRendererLaser>& t);

private:
    engine::Ref<engine::LineRenderer> _lineRenderer;
};

}  // namespace vexa
