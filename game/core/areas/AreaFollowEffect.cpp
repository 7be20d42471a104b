/*
 * Counts the colliders of each object inside and gives the object one pooled effect, keyed by its
 * transform. Enter spawns and places the effect, stay moves it along, and the last exit sends it
 * back. Update does the same clean-up for objects that were destroyed inside. `_currentTriggers`
 * is the sum over all objects, so each path that drops colliders must lower it too.
 */
#include "game/core/areas/AreaFollowEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"
#include "framework/core/PoolSystem.h"
#include "game/core/services/The.h"

namespace vexa {

bool AreaFollowEffect::Included(const engine::Collider& other) const {
    return _includeLayers.Contains(other.sceneObject().layer());
}

void AreaFollowEffect::OnTriggerEnter(engine::Collider& other) {
    if (!Included(other)) return;
    ++_currentTriggers;
    engine::Transform& target = other.transform();
    // Creates the entry on the object's first collider. With two colliders the count goes 1, 2 on
    // entering and 1, 0 on leaving, and the effect goes at 0.
    Followed& followed = _activeEffects[&target];
    ++followed.colliders;
    // If an earlier spawn failed, the object's next collider gets past this check and tries again.
    if (followed.effect) return;
    followed.target = engine::Ref<engine::Transform>(&target);
    vexa::PoolSystem* pool = The::TryPoolSystem();
    engine::ParticleSystem* effect = pool != nullptr ? pool->Spawn(TemplateEffect(), 1, 1) : nullptr;
    if (effect == nullptr) return;
    effect->transform().SetParent(&transform());
    followed.effect = engine::Ref<engine::ParticleSystem>(effect);
    // Off and on again at the new place, so no trail is drawn from where the pooled effect was last.
    effect->sceneObject().SetActive(false);
    effect->transform().SetPosition(target.position());
    effect->Clear();
    effect->sceneObject().SetActive(true);
}

void AreaFollowEffect::OnTriggerStay(engine::Collider& other) {
    if (!Included(other)) return;
    auto it = _activeEffects.find(&other.transform());
    if (it == _activeEffects.end()) return;
    // The entry exists even when no effect could be spawned, so the reference has to be checked.
    if (engine::ParticleSystem* effect = it->second.effect.Get())
        effect->transform().SetPosition(other.transform().position());
}

void AreaFollowEffect::OnTriggerExit(engine::Collider& other) {
    if (!Included(other)) return;
    --_currentTriggers;
    auto it = _activeEffects.find(&other.transform());
    if (it == _activeEffects.end()) return;
    // Each object's effect goes when that object has left, whoever else is still inside.
    if (--it->second.colliders > 0) return;
    ReturnLater(it->second.effect.Get());
    _activeEffects.erase(it);
}

// An object destroyed inside never reports leaving; its effect must not stay behind for ever.
void AreaFollowEffect::Update() {
    for (auto it = _activeEffects.begin(); it != _activeEffects.end();) {
        if (it->second.target) {
            ++it;
            continue;
        }
        // No exit will come for these colliders, so they are taken off the total here: an object
        // lost with two inside lowers it by 2.
        _currentTriggers -= it->second.colliders;
        ReturnLater(it->second.effect.Get());
        // Erasing invalidates the iterator; the returned one already points to the next entry, so
        // the loop must not advance it again.
        it = _activeEffects.erase(it);
    }
}

// Finds the particle system that serves as the pool's key: Spawn and Return must both be given
// this same original.
engine::ParticleSystem* AreaFollowEffect::TemplateEffect() const {
    const engine::Template* original = _vfxTemplate.Get();
    engine::SceneObject* root = original != nullptr ? original->root() : nullptr;
    return root != nullptr ? root->GetComponent<engine::ParticleSystem>() : nullptr;
}

void AreaFollowEffect::ReturnLater(engine::ParticleSystem* effect) {
    if (effect == nullptr) return;
    // Either object may be gone when the delay ends, so the call holds references and not raw
    // pointers. It does not capture `this`, so it can still run after this component is destroyed.
    const engine::Ref<engine::ParticleSystem> instance(effect);
    const engine::Ref<engine::ParticleSystem> original(TemplateEffect());
    engine::Tweens::DelayedCall(
        ReturnDelay,
        [instance, original] {
            vexa::PoolSystem* pool = The::TryPoolSystem();
            if (pool != nullptr) pool->Return(original.Get(), instance.Get());
        },
        true);
}

void AreaFollowEffect::Reflect(engine::TypeBuilder<AreaFollowEffect>& t) {
    t.Field("_vfxTemplate", &AreaFollowEffect::_vfxTemplate).Field("_includeLayers", &AreaFollowEffect::_includeLayers);
}

namespace {
const engine::TypeRegistrar<AreaFollowEffect> registrar("AreaFollowEffect");
}

}  // namespace vexa
