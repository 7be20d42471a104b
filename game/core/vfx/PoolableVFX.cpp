/*
 * Hands out particle effects from a pool and takes them back when they stop. The public creation
 * functions find a pool and a template, then meet in one shared function that spawns the instance
 * and records its template, callback and pool. When the particle system stops, the instance uses
 * that record to return itself, and its return hook hides it and tells the caller.
 */
#include "game/core/vfx/PoolableVFX.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "framework/core/CoreServices.h"
#include "framework/core/PoolSystem.h"
#include "framework/ui/UIManager.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/TemplatesDatabase.h"
#include "game/core/services/The.h"

namespace vexa {

namespace {
constexpr int kInitialPoolSize = 1;
constexpr int kPoolGrowth = 1;
}  // namespace

PoolableVFX* PoolableVFX::Create(vexa::PoolSystem* pools, PoolableVFX* templateVfx,
                                 std::function<void()> returnCallback) {
    if (pools == nullptr || templateVfx == nullptr) return nullptr;
    PoolableVFX* instance = pools->Spawn(templateVfx, kInitialPoolSize, kPoolGrowth);
    if (instance == nullptr) return nullptr;
    // Runs on every spawn, so a reused instance takes the new callback, even an empty one, in
    // place of the previous user's.
    instance->Init(templateVfx, std::move(returnCallback));
    instance->poolSystem = pools;
    return instance;
}

PoolableVFX* PoolableVFX::CreateForGameplay(PoolableVFX* templateVfx, std::function<void()> returnCallback) {
    return Create(The::TryPoolSystem(), templateVfx, std::move(returnCallback));
}

// Each lookup step passes null on to the next, so missing resources, database entry or component
// all end as a null template, which the shared creation function answers with null.
PoolableVFX* PoolableVFX::CreateForGameplay(VFX vfxType, engine::Vector3 position,
                                            std::function<void()> returnCallback) {
    const GameResources* resources = The::TryResources();
    const TemplatesDatabase* templates = resources != nullptr ? resources->TemplatesDatabase() : nullptr;
    const engine::Template* original = templates != nullptr ? templates->GetPoolableVfx(vfxType) : nullptr;
    engine::SceneObject* root = original != nullptr ? original->root() : nullptr;
    PoolableVFX* instance =
        CreateForGameplay(root != nullptr ? root->GetComponent<PoolableVFX>() : nullptr, std::move(returnCallback));
    if (instance != nullptr) instance->transform().SetPosition(position);
    return instance;
}

PoolableVFX* PoolableVFX::CreateForUI(PoolableVFX* templateVfx, std::function<void()> returnCallback) {
    UIManager* ui = CoreServices::TryUIManager();
    return Create(ui != nullptr ? ui->VFXPool() : nullptr, templateVfx, std::move(returnCallback));
}

void PoolableVFX::Init(PoolableVFX* templateVfx, std::function<void()> returnCallback) {
    template_ = templateVfx;
    _returnCallback = std::move(returnCallback);
}

void PoolableVFX::ReturnToPool() {
    if (vexa::PoolSystem* pools = poolSystem.Get()) pools->Return(template_.Get(), this);
}

void PoolableVFX::OnSpawn() {
    sceneObject().SetActive(true);
}

// The callback runs last, when the object is already inactive.
void PoolableVFX::OnReturn() {
    sceneObject().SetActive(false);
    if (_returnCallback) _returnCallback();
}

void PoolableVFX::OnParticleSystemStopped() {
    // Only an instance that went through initialization has a template here and can name the pool
    // entry it belongs to.
    if (template_.Get() != nullptr) ReturnToPool();
}

void PoolableVFX::Reflect(engine::TypeBuilder<PoolableVFX>& t) {
    t.Field("template", &PoolableVFX::template_);
}

namespace {
const engine::TypeRegistrar<PoolableVFX> registrar("PoolableVFX");
}

}  // namespace vexa
