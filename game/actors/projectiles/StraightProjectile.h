// `StraightProjectile`: a shot (bullet, rocket) that flies straight at a fixed speed and ends when its life time is
// up if it has hit nothing.
#pragma once

#include "engine/core/Ref.h"
#include "game/actors/projectiles/Projectile.h"

namespace engine {
class TrailRenderer;
}

namespace vexa {

class StraightProjectile : public Projectile {
public:
    void Init(engine::Vector3 targetPosition, const IAttackInfoProvider& attackInfoProvider,
              engine::LayerMask layersToTarget, bool showLandingVisual) override;
    void OnUpdate() override;
    void DestroyOnHit(engine::Collider* col, bool directHit) override;
    engine::Vector3 LaunchProjectile(engine::Vector3 targetPosition) override;

    static void Reflect(engine::TypeBuilder<StraightProjectile>& t);

private:
    float _projectileSpeed = 0.0f;
    float _projectileLifeTime = 0.0f;
    engine::Ref<engine::TrailRenderer> _arrowTrail;
    // The game time at which it expires.
    float _currentLifeTime = 0.0f;
};

}  // namespace vexa
