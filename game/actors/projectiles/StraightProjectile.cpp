/*
 * Flies in a straight line at a fixed launch speed and ends by itself when its time runs out.
 * `Init` lets the base launch it first, because the trail belongs to the model supplied there.
 * Timeout and collision both end in `DestroyOnHit`.
 */
#include "game/actors/projectiles/StraightProjectile.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/TrailRenderer.h"
#include "framework/core/GameTime.h"

namespace vexa {

void StraightProjectile::Init(engine::Vector3 targetPosition, const IAttackInfoProvider& attackInfoProvider,
                              engine::LayerMask layersToTarget, bool showLandingVisual) {
    Projectile::Init(targetPosition, attackInfoProvider, layersToTarget, showLandingVisual);
    // Holds a moment, not a duration: launched at 100 with a lifetime of 3, the shot expires once
    // the game time passes 103.
    _currentLifeTime = GameTime::TimePassed() + _projectileLifeTime;
    _arrowTrail = engine::Ref<engine::TrailRenderer>(StartTrail());
}

void StraightProjectile::OnUpdate() {
    Projectile::OnUpdate();
    // The flight check keeps a shot that has already ended from ending again and raising
    // `HitCallback` twice.
    if (InFlight() && GameTime::TimePassed() > _currentLifeTime) DestroyOnHit(nullptr, false);
}

void StraightProjectile::DestroyOnHit(engine::Collider* col, bool directHit) {
    if (engine::TrailRenderer* trail = _arrowTrail.Get()) trail->SetEnabled(false);
    _arrowTrail = {};
    // The model stays for the next launch.
    Projectile::DestroyOnHit(col, directHit);
}

engine::Vector3 StraightProjectile::LaunchProjectile(engine::Vector3 targetPosition) {
    const engine::Vector3 offset = targetPosition - transform().position();
    const float length = glm::length(offset);
    // A target at the launch point gives no direction, and dividing by its length would produce
    // NaN.
    if (length < 0.00001f) return engine::Vector3(0.0f);
    return offset / length * _projectileSpeed;
}

void StraightProjectile::Reflect(engine::TypeBuilder<StraightProjectile>& t) {
    t.Base<Projectile>()
        .Field("_projectileSpeed", &StraightProjectile::_projectileSpeed)
        .Field("_projectileLifeTime", &StraightProjectile::_projectileLifeTime);
}

namespace {
const engine::TypeRegistrar<StraightProjectile> registrar("StraightProjectile");
}

}  // namespace vexa
