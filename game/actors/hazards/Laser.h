// `Laser`: a beam traced every physics step from the laser's position along its forward, reflected by surfaces on
// the deflect mask (at most `_maxDeflections` times) and stopped by anything else on the hit mask.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/hazards/LaserRenderer.h"

namespace engine {
struct RaycastHit;
}

namespace vexa {

class Laser : public engine::Component {
public:
    // Where the beam bends or ends, from its source on.
    const std::vector<engine::Vector3>& Points() const { return points; }
    const std::vector<engine::Vector3>& Directions() const { return directions; }
    // The start and end of every segment that hit something.
    const std::vector<engine::Vector3>& ImpactPoints() const { return impactPoints; }
    LaserRenderer* Renderer() const { return _renderer.get(); }

    // One trace of the beam and its drawing.
    void Trace();

    void FixedUpdate() override { Trace(); }

    static void Reflect(engine::TypeBuilder<Laser>& t);

protected:
    virtual void OnHit(const engine::RaycastHit&) {}

private:
    int _hitMask = 0;
    int _deflectMask = 0;
    std::unique_ptr<LaserRenderer> _renderer;
    float _maxSegmentLength = 10.0f;
    int _maxDeflections = 3;
    std::vector<engine::Vector3> points;
    std::vector<engine::Vector3> directions;
    std::vector<engine::Vector3> impactPoints;
};

}  // namespace vexa
