/*
 * Adds a trail and an optional sticking model to the base flight. `Init` starts the trail after
 * the base has supplied a model. `DestroyOnHit` disposes of that model before handing over to the
 * base, so the launch after a hit spawns a new one.
 */
#include "game/actors/projectiles/ArcProjectile.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace vexa {

void ArcProjectile::Init(engine::Vector3 targetPosition, const IAttackInfoProvider& attackInfoProvider,
                         engine::LayerMask layersToTarget, bool showLandingVisual) {
    Projectile::Init(targetPosition, attackInfoProvider, layersToTarget, showLandingVisual);
    _arrowTrail = engine::Ref<engine::TrailRenderer>(StartTrail());
}

void ArcProjectile::DestroyOnHit(engine::Collider* col, bool directHit) {
    if (engine::TrailRenderer* trail = _arrowTrail.Get()) trail->SetEmitting(false);
    if (engine::Transform* model = Visual()) {
        if (directHit || !_attachOnHit || col == nullptr) {
            ReturnVisual(*model);
        } else {
            model->SetParent(&col->transform(), true);
            // Both references are checked again when the delay ends, because the model or the
            // projectile may have been destroyed meanwhile. Without the projectile there is no
            // `ReturnVisual` to call, so the model is destroyed.
            const engine::Ref<engine::Transform> stuck(model);
            const engine::Ref<ArcProjectile> self(this);
            engine::Tweens::DelayedCall(
                StuckDuration,
                [stuck, self] {
                    engine::Transform* m = stuck.Get();
                    ArcProjectile* p = self.Get();
                    if (m == nullptr) return;
                    if (p != nullptr) {
                        p->ReturnVisual(*m);
                    } else {
                        engine::Object::Destroy(&m->sceneObject());
                    }
                },
                true)
                .SetTarget(model);
        }
    }
    // The model is let go before the base raises `HitCallback`, which can return this projectile
    // to the pool; the next `Init` spawns a model only when `visual` is null.
    visual = {};
    _arrowTrail = {};
    Projectile::DestroyOnHit(col, directHit);
}

void ArcProjectile::Reflect(engine::TypeBuilder<ArcProjectile>& t) {
    t.Base<Projectile>().Field("_attachOnHit", &ArcProjectile::_attachOnHit);
}

namespace {
const engine::TypeRegistrar<ArcProjectile> registrar("ArcProjectile");
}

}  // namespace vexa
