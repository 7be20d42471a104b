/*
 * Keeps the time from which a camp may stand here again and tests whether the spot is in view.
 */
#include "game/actors/camps/CampSpawnPoint.h"

#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/GameTime.h"
#include "game/core/remote/Remote.h"
#include "game/core/utils/GameUtils.h"

namespace vexa {

void CampSpawnPoint::SetNextAvailableTime() {
    // A camp destroyed at time 100 with a rest of 60 stores 160.
    _nextAvailabilityTime = GameTime::TimePassed() + Remote::CampInactiveTimeAfterDestruction();
}

bool CampSpawnPoint::IsCampAvailableForSpawn() const {
    // The comparison is strict, so at exactly 160 the point still rests.
    return _nextAvailabilityTime < GameTime::TimePassed();
}

bool CampSpawnPoint::IsVisible(const engine::Camera& cam) {
    const engine::SphereCollider* collider = _collider.Get();
    // A point without a collider counts as not visible, and that answer is stored too.
    _previouslyVisible = collider != nullptr && GameUtils::AreBoundsInsideCameraFrustum(collider->bounds(), cam);
    return _previouslyVisible;
}

void CampSpawnPoint::Reflect(engine::TypeBuilder<CampSpawnPoint>& t) {
    t.Field("_collider", &CampSpawnPoint::_collider);
}

namespace {
const engine::TypeRegistrar<CampSpawnPoint> registrar("CampSpawnPoint");
}

}  // namespace vexa
