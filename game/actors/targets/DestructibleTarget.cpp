/*
 * Turns hits into a squash and a sound or, on the killing one, a demolition. `Init` fills the
 * health and opens the target to hits. `TakeDamage` then passes an accepted hit to
 * `Target::TakeDamage`, which calls back into `OnDeath` when no health is left, and a refused hit
 * of damage 0 to `OnZeroDamage`. `CollectComponents` fills the references that the squash and the
 * demolition work on.
 */
#include "game/actors/targets/DestructibleTarget.h"

#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/FractureBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/utils/Colors.h"

namespace vexa {

engine::Color DestructibleTarget::DamageColor() const {
    return Colors::destructibleDamageColor;
}

void DestructibleTarget::Awake() {
    Init();
}

// Health is set first because both checks read it. A `Target` starts inactive and drops hits until
// `ToggleActive(true)`, so a dead object stays closed to them.
void DestructibleTarget::Init() {
    InitHealth();
    if (IsDestroyed() || !IsAlive()) sceneObject().SetActive(false);
    ToggleActive(IsAlive());
}

void DestructibleTarget::TakeDamage(const IAttackInfoProvider& attack) {
    if (CanBeDamaged()) {
        // A kill has already run through `OnDeath` when this returns, so the `IsAlive` check below
        // sees the outcome.
        Target::TakeDamage(attack);
    } else if (attack.Damage() == 0) {
        OnZeroDamage();
    }
    // The killing hit has its own feedback (OnDeath); a refused hit still squashes.
    if (!IsAlive()) return;
    PlayHitFeedback();
}

void DestructibleTarget::OnZeroDamage() {
    InvokeDamageReceived(AttackInfo(0, &transform(), 1.0f));
}

void DestructibleTarget::PlayHitFeedback() {
    if (engine::Transform* visual = _animatableObject.Get()) {
        // A running squash is ended first so that two tweens do not pull at one scale. The scale
        // is set, not multiplied, so quick hits do not add up.
        engine::Tweens::Kill(visual);
        visual->SetLocalScale(engine::Vector3(1.15f, 1.5f, 1.15f));
        engine::TransformTweens::Scale(*visual, engine::Vector3(1.0f), kSquashDuration)
            .SetEase(engine::Ease::OutBack, kSquashOvershoot);
    }
    SoundEffect::Play3D(_hitSfx.Get(), &transform());
}

void DestructibleTarget::OnDeath(const IAttackInfoProvider& attack) {
    Demolish(attack);
    UpdateNavigationGraph();
    sceneObject().SetActive(false);
}

void DestructibleTarget::Demolish(const IAttackInfoProvider& attack) {
    // Pushed away from the attacker; from the object itself when the attacker is gone.
    const engine::Transform* attacker = attack.Transform();
    const engine::Vector3 origin = attacker != nullptr ? attacker->position() : transform().position();
    for (const engine::Ref<engine::FractureBody>& body : _destructibles) {
        engine::FractureBody* fracture = body.Get();
        if (fracture == nullptr) continue;
        for (const engine::Ref<engine::Rigidbody>& fragment : fracture->Demolish()) {
            if (engine::Rigidbody* rigidbody = fragment.Get())
                rigidbody->AddExplosionForce(_explosionForce, origin, _explosionRadius, _upliftModifier,
                                             engine::ForceMode::Impulse);
        }
    }
    // Played at a point, unlike the hit sound, which is given the transform: `OnDeath` deactivates
    // this object soon after.
    SoundEffect::Play3D(_destroySfx.Get(), transform().position());
}

// The collider's bounds are read at once, while the graph update is asked for 0.1 seconds later,
// after `OnDeath` has deactivated the object.
void DestructibleTarget::UpdateNavigationGraph() {
    RecalculateGraphsOverCollider(kGraphUpdateDelay);
}

void DestructibleTarget::OnDisable() {
    Target::OnDisable();
    // However the object leaves the scene, the space it blocked is walkable again.
    UpdateNavigationGraph();
}

void DestructibleTarget::CollectComponents() {
    Target::CollectComponents();
    // Cleared so that collecting again does not list a body twice.
    _destructibles.clear();
    for (engine::FractureBody* body : sceneObject().GetComponentsInChildren<engine::FractureBody>(true))
        _destructibles.emplace_back(body);
    // Without this child, hits still play their sound but squash nothing.
    _animatableObject = engine::Ref<engine::Transform>(transform().Find("Visual"));
}

void DestructibleTarget::Reflect(engine::TypeBuilder<DestructibleTarget>& t) {
    t.Base<Target>()
        .Field("_animatableObject", &DestructibleTarget::_animatableObject)
        .Field("_destructibles", &DestructibleTarget::_destructibles)
        .Field("_explosionForce", &DestructibleTarget::_explosionForce)
        .Field("_explosionRadius", &DestructibleTarget::_explosionRadius)
        .Field("_upliftModifier", &DestructibleTarget::_upliftModifier)
        .Field("_hitSfx", &DestructibleTarget::_hitSfx)
        .Field("_destroySfx", &DestructibleTarget::_destroySfx);
}

namespace {
const engine::TypeRegistrar<DestructibleTarget> registrar("DestructibleTarget");
}

}  // namespace vexa
