/*
 * Takes projectiles from the game's pool, holds the data of their shot and sends them back on
 * their hit. `Create` places the pooled object and subscribes its return to `HitCallback`; `Init`
 * then fills in the shot, and `ReportHit` raises the event that ends it. A projectile must report
 * its hit to get back to the pool.
 */
#include "game/actors/Projectile.h"

#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/PoolSystem.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/TemplatesDatabase.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
constexpr int kInitialPoolSize = 1;
constexpr int kPoolGrowth = 1;
}  // namespace

Projectile* Projectile::Create(Type type, engine::Vector3 position, engine::Vector3 forward) {
    const GameResources* resources = The::TryResources();
    const TemplatesDatabase* templates = resources != nullptr ? resources->TemplatesDatabase() : nullptr;
    const engine::Template* original = templates != nullptr ? templates->GetProjectile(type) : nullptr;
    engine::SceneObject* root = original != nullptr ? original->root() : nullptr;
    Projectile* templateProjectile = root != nullptr ? root->GetComponent<Projectile>() : nullptr;
    PoolSystem* pools = The::TryPoolSystem();
    if (templateProjectile == nullptr || pools == nullptr) return nullptr;
    Projectile* projectile = pools->Spawn(templateProjectile, kInitialPoolSize, kPoolGrowth);
    if (projectile == nullptr) return nullptr;
    projectile->transform().SetPosition(position);
    const engine::Vector3 facing = engine::math::Normalized(forward);
    // A zero `forward` gives no direction to look along, so the projectile keeps the rotation it
    // came with.
    if (facing != engine::Vector3(0.0f))
        projectile->transform().SetRotation(glm::quatLookAtLH(facing, engine::Vector3(0.0f, 1.0f, 0.0f)));
    // The hit comes later, when the pool system or the template may be gone, so both are held as
    // references and read again then.
    const engine::Ref<PoolSystem> poolRef(pools);
    const engine::Ref<Projectile> templateRef(templateProjectile);
    projectile->HitCallback.Add(projectile, [projectile, poolRef, templateRef](Projectile&) {
        // Once: the next launch attaches its own.
        projectile->HitCallback.Remove(projectile);
        if (PoolSystem* p = poolRef.Get()) p->Return(templateRef.Get(), projectile);
    });
    return projectile;
}

void Projectile::Init(engine::Vector3 targetPoint, const AttackInfo& attackInfo, engine::LayerMask targetLayers,
                      bool showLandingVisual) {
    // All four fields are overwritten, so a reused projectile carries nothing over from its last
    // shot.
    _targetPoint = targetPoint;
    _attackInfo = attackInfo;
    _targetLayers = targetLayers;
    _showLandingVisual = showLandingVisual;
}

void Projectile::Reflect(engine::TypeBuilder<Projectile>&) {}

namespace {
const engine::TypeRegistrar<Projectile> registrar("Projectile");
}

}  // namespace vexa
