/*
 * Compares the trail's position with that of the previous update and clears the trail after a
 * jump.
 */
#include "game/core/vfx/ClearTrailOnDistanceThreshold.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/TrailRenderer.h"

namespace vexa {

void ClearTrailOnDistanceThreshold::Update() {
    engine::TrailRenderer* trail = _trailRenderer.Get();
    if (trail == nullptr) return;
    const engine::Vector3 position = trail->transform().position();
    const engine::Vector3 moved = position - _lastPosition;
    // Both sides are squared, so a threshold of 5 is passed when the squared move exceeds 25. Only
    // the drawn trail is dropped; the renderer is not stopped.
    if (glm::dot(moved, moved) > _distanceThresholdPerFrame * _distanceThresholdPerFrame) trail->Clear();
    // Updated after the comparison; done earlier, the next move would still be measured but this
    // one would be lost.
    _lastPosition = position;
}

void ClearTrailOnDistanceThreshold::Reflect(engine::TypeBuilder<ClearTrailOnDistanceThreshold>& t) {
    t.Field("_trailRenderer", &ClearTrailOnDistanceThreshold::_trailRenderer)
        .Field("_distanceThresholdPerFrame", &ClearTrailOnDistanceThreshold::_distanceThresholdPerFrame);
}

namespace {
const engine::TypeRegistrar<ClearTrailOnDistanceThreshold> registrar("ClearTrailOnDistanceThreshold");
}

}  // namespace vexa
