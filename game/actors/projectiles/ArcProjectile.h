// `ArcProjectile`: a ballistic shot (arrow, spit, bomb) with a trail; one that misses every target can stick in
// what it hit for a while.
#pragma once

#include "engine/core/Ref.h"
#include "game/actors/projectiles/Projectile.h"

namespace engine {
class TrailRenderer;
}

namespace vexa {

class ArcProjectile : public Projectile {
public:
    // How long a model stuck in a collider stays there, in unscaled seconds.
    static constexpr float StuckDuration = 5.0f;

    void Init(engine::Vector3 targetPosition, const IAttackInfoProvider& attackInfoProvider,
              engine::LayerMask layersToTarget, bool showLandingVisual) override;
    void DestroyOnHit(engine::Collider* col, bool directHit) override;

    static void Reflect(engine::TypeBuilder<ArcProjectile>& t);

private:
    bool _attachOnHit = false;
    engine::Ref<engine::TrailRenderer> _arrowTrail;
};

}  // namespace vexa
