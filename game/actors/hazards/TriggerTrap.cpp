/*
 * Runs a trap from first contact to its own removal. OnTriggerEnter filters the collider, latches
 * the trap, shows the warnings and starts the Fire routine. Fire waits out the delay, then damages
 * whoever is in the sphere at that moment, plays the effects and destroys the object. Whoever set
 * the trap off can therefore escape by leaving in time, and a target arriving late can still be
 * hit.
 */
#include "game/actors/hazards/TriggerTrap.h"

#include <algorithm>

#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/hazards/AttackIndicator.h"
#include "game/actors/hazards/TrapVisual.h"
#include "game/actors/targets/Target.h"
#include "game/core/vfx/PoolableVFX.h"

namespace vexa {

void TriggerTrap::OnTriggerEnter(engine::Collider& other) {
    // The mask has one bit per layer: a collider on layer 3 passes when bit 1 << 3 = 8 is set. A
    // mask of 0 lets nothing trigger the trap.
    if (_isTriggered || (_targetLayers & (1 << other.sceneObject().layer())) == 0) return;
    // Set before any effect and never cleared, so further colliders entering during the delay
    // cannot start a second Fire.
    _isTriggered = true;
    if (engine::SceneObject* visual = _triggerVisual.Get()) visual->SetActive(false);
    if (engine::Template* indicatorTemplate = _trapIndicator.Get()) {
        if (AttackIndicator* indicator = AttackIndicator::Create(*indicatorTemplate, transform().position(),
                                                                 transform().rotation(), &transform())) {
            // The marker gets the same delay as Fire, so the warning matches the time left before
            // damage.
            indicator->SetDisappearDelay(_trapDelay);
            // One uniform scale taken from the damage radius, so the marker grows with the area it
            // warns about.
            indicator->transform().SetLocalScale(engine::Vector3(_damageRadius));
            _indicator = engine::Ref<AttackIndicator>(indicator);
        }
    }
    for (const auto& visual : _trapVisuals) {
        if (TrapVisual* v = visual.Get()) v->ActivateVisual();
    }
    if (SoundEffect* sound = _triggerSoundEffect.Get()) SoundEffect::Play3D(sound, transform().position());
    StartRoutine(Fire());
}

engine::Routine TriggerTrap::Fire() {
    co_await engine::WaitSeconds{_trapDelay};
    DamageTargets();
    PlayDamageEffects();
    // A marker still counting down is pooled: it must not go with the trap.
    if (AttackIndicator* indicator = _indicator.Get();
        indicator != nullptr && indicator->transform().IsChildOf(&transform())) {
        indicator->transform().SetParent(nullptr);
    }
    // Must stay last: the steps above still read this object's transform, fields and visuals.
    engine::Object::Destroy(&sceneObject());
}

void TriggerTrap::DamageTargets() {
    // A target with several colliders in the sphere is hit once, not once per collider.
    std::vector<engine::Ref<Target>> victims;
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(transform().position(), _damageRadius, _targetLayers)) {
        // The target is looked up on the collider's object; colliders without one, such as scenery
        // on a matching layer, are skipped.
        Target* target = collider->sceneObject().GetComponent<Target>();
        if (target == nullptr || !target->IsViableTarget()) continue;
        const bool seen = std::any_of(victims.begin(), victims.end(),
                                      [target](const engine::Ref<Target>& v) { return v.Get() == target; });
        if (!seen) victims.emplace_back(target);
    }
    // An earlier hit may kill or remove a later victim; each is checked again when its turn comes.
    for (const auto& victim : victims) {
        // The trap passes itself as the attack info, so the damage comes from _damage with a
        // multiplier of 1.
        if (Target* target = victim.Get(); target != nullptr && target->IsViableTarget()) target->TakeDamage(*this);
    }
}

void TriggerTrap::PlayDamageEffects() {
    const engine::Template* original = _damageVfx.Get();
    engine::SceneObject* root = original != nullptr ? original->root() : nullptr;
    PoolableVFX* effect = root != nullptr ? root->GetComponent<PoolableVFX>() : nullptr;
    if (effect == nullptr) return;
    auto playAt = [effect](const engine::Vector3& position) {
        if (PoolableVFX* vfx = PoolableVFX::CreateForGameplay(effect)) vfx->transform().SetPosition(position);
    };
    // Without visuals there is one effect at the trap's own position; otherwise there is one per
    // live visual, so 3 visuals give 3 effects. A list holding only empty references plays none.
    if (_trapVisuals.empty()) {
        playAt(transform().position());
        return;
    }
    for (const auto& visual : _trapVisuals) {
        if (TrapVisual* v = visual.Get()) playAt(v->transform().position());
    }
}

void TriggerTrap::Reflect(engine::TypeBuilder<TriggerTrap>& t) {
    t.Field("_damageRadius", &TriggerTrap::_damageRadius)
        .Field("_trapDelay", &TriggerTrap::_trapDelay)
        .Field("_damage", &TriggerTrap::_damage)
        .Field("_targetLayers", &TriggerTrap::_targetLayers)
        .Field("_damageVfx", &TriggerTrap::_damageVfx)
        .Field("_trapIndicator", &TriggerTrap::_trapIndicator)
        .Field("_triggerVisual", &TriggerTrap::_triggerVisual)
        .Field("_trapVisuals", &TriggerTrap::_trapVisuals)
        .Field("_triggerSoundEffect", &TriggerTrap::_triggerSoundEffect);
}

namespace {
const engine::TypeRegistrar<TriggerTrap> registrar("TriggerTrap");
}

}  // namespace vexa
