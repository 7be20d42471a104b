/*
 * Runs the gunner's animations on two players and stages its death. Init publishes the rotating
 * part to the behaviour variables and starts the idle clips; attacks then play on their own layer
 * of the agent's main player, above the idle layer. The additional player is separate and handles
 * only its own idle and death clips. On death the effects, the base class's death, the object
 * swaps and the demolition follow in that order, and the loose bodies gathered on the way go to
 * one final blast.
 */
#include "game/actors/turrets/StationaryAgentGunner.h"

#include "engine/anim/AnimationEventSequence.h"
#include "engine/anim/AnimationLayer.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipTransition.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/FractureBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/animation/SingleAnimation.h"
#include "game/actors/targets/IAttackInfoProvider.h"
#include "game/core/vfx/PoolableVFX.h"

namespace vexa {

namespace {

constexpr float kIdleFade = 0.2f;
constexpr float kAttackFade = 0.1f;

// Folds an unset reference and an animation without a clip into one null, so callers need a single
// test.
const engine::ClipTransition* ClipOf(const engine::Ref<SingleAnimation>& animation) {
    const SingleAnimation* a = animation.Get();
    return a != nullptr ? a->GetClip() : nullptr;
}

}  // namespace

void StationaryAgentGunner::Init() {
    HumanAgent::Init();
    // The variable holds the same transform that GetLookDirection reads, so whatever turns it
    // through the variable also changes where the gunner looks.
    SetVariable("c_RotatorTransform", _rotationTransform.Get());
    StationaryIdleAnimation();
    engine::AnimationPlayer* additional = _additionalAnimationPlayer.Get();
    if (const engine::ClipTransition* idle = ClipOf(_additionalIdleAnimation); additional != nullptr && idle != nullptr)
        additional->Play(*idle, kIdleFade, engine::FadeMode::FixedSpeed);
}

// The look direction comes from the rotating part, since the body itself stays put; only a gunner
// without that part falls back to the base class's answer.
engine::Vector3 StationaryAgentGunner::GetLookDirection() const {
    const engine::Transform* rotator = _rotationTransform.Get();
    return rotator != nullptr ? rotator->forward() : HumanAgent::GetLookDirection();
}

// Looked up on each call and null without an animator, so every caller has to check the result.
engine::AnimationPlayer* StationaryAgentGunner::Player() const {
    const AgentAnimator* animator = Animator();
    return animator != nullptr ? animator->AnimationPlayer() : nullptr;
}

void StationaryAgentGunner::StationaryIdleAnimation() {
    // Makes repeated calls harmless: a running idle is not faded in again from the start. Once the
    // state has stopped, the next call plays it afresh.
    if (_idleState != nullptr && _idleState->IsPlaying()) return;
    engine::AnimationPlayer* player = Player();
    const engine::ClipTransition* idle = ClipOf(_idleAnimation);
    if (player == nullptr || idle == nullptr) return;
    _idleState = player->Layers(IdleLayer).Play(*idle, kIdleFade, engine::FadeMode::FixedSpeed);
}

// The caller gets the state so that it can follow the attack's progress. The pointer stays owned
// by the player and must not be deleted.
engine::AnimationState* StationaryAgentGunner::PrepareForAttack(const engine::ClipTransition& transition,
                                                                const engine::AnimationEventSequence* events) {
    engine::AnimationPlayer* player = Player();
    if (player == nullptr) return nullptr;
    _attackState = player->Layers(AttackLayer).Play(transition, kAttackFade, engine::FadeMode::FixedSpeed);
    // The events are replaced even when none are given: an empty sequence keeps those of an
    // earlier attack from firing again on a reused state.
    if (_attackState != nullptr)
        _attackState->SetEvents(events != nullptr ? *events : engine::AnimationEventSequence{});
    return _attackState;
}

void StationaryAgentGunner::PlayShootParticle() {
    if (engine::ParticleSystem* particle = _shootParticle.Get()) particle->Play();
}

// Each part of the death copes with missing references by itself, so a gunner set up with only
// some of the effects, clips or pieces still goes through the rest.
void StationaryAgentGunner::OnDeath(const IAttackInfoProvider& attack) {
    for (const OnDeathParticles& record : _onKillParticles) {
        const engine::Template* t = record.poolableParticleTemplate.Get();
        engine::SceneObject* root = t != nullptr ? t->root() : nullptr;
        PoolableVFX* vfx =
            PoolableVFX::CreateForGameplay(root != nullptr ? root->GetComponent<PoolableVFX>() : nullptr);
        const engine::Transform* at = record.particleTransform.Get();
        // An effect without a placement transform is still created but keeps the position it was
        // created with.
        if (vfx != nullptr && at != nullptr) vfx->transform().SetPosition(at->position());
    }
    HumanAgent::OnDeath(attack);
    engine::AnimationPlayer* additional = _additionalAnimationPlayer.Get();
    if (const engine::ClipTransition* death = ClipOf(_additionalDeathAnimation);
        additional != nullptr && death != nullptr) {
        // Clears the additional player's idle first, so that the death clip does not blend with
        // it.
        additional->Stop();
        additional->Play(*death, kIdleFade, engine::FadeMode::FixedSpeed);
    }
    // Deactivation comes before activation, so an object named in both lists ends up active.
    for (const auto& ref : _objectsToDeactivate)
        if (engine::SceneObject* o = ref.Get()) o->SetActive(false);
    for (const auto& ref : _objectsToActivate)
        if (engine::SceneObject* o = ref.Get()) o->SetActive(true);
    // Collects every body the blast should push: each destructible's own, if it has one, and the
    // fragments its demolition returns. A destructible with its own body and eight fragments adds
    // nine entries.
    std::vector<engine::Ref<engine::Rigidbody>> pieces;
    for (const auto& ref : _destructibles) {
        engine::FractureBody* destructible = ref.Get();
        if (destructible == nullptr) continue;
        if (auto* own = destructible->GetComponent<engine::Rigidbody>()) pieces.emplace_back(own);
        for (const auto& fragment : destructible->Demolish())
            pieces.push_back(fragment);
    }
    // Has to come after the loop, because the fragments to push are only known once everything has
    // been demolished.
    Explode(attack, pieces);
}

// The blast centre is the authored location if there is one, otherwise the attacker's position,
// and failing both the gunner's own. Pieces are held by reference, so one destroyed in the
// meantime is skipped.
void StationaryAgentGunner::Explode(const IAttackInfoProvider& attack,
                                    const std::vector<engine::Ref<engine::Rigidbody>>& pieces) const {
    const engine::Transform* from = _customForceLocation.Get();
    if (from == nullptr) from = attack.Transform();
    // A killer already gone leaves the blast at the gunner itself.
    const engine::Vector3 centre = from != nullptr ? from->position() : transform().position();
    for (const auto& ref : pieces)
        if (engine::Rigidbody* rb = ref.Get())
            rb->AddExplosionForce(_explosionForce, centre, _explosionRadius, _upliftModifier,
                                  engine::ForceMode::Impulse);
}

// Registered as a type of its own because the gunner's `_onKillParticles` field is a list of these
// records.
void StationaryAgentGunner::OnDeathParticles::Reflect(engine::TypeBuilder<OnDeathParticles>& t) {
    t.Field("poolableParticleTemplate", &OnDeathParticles::poolableParticleTemplate)
        .Field("particleTransform", &OnDeathParticles::particleTransform);
}

// Field names are the keys that authored data is matched by, so renaming one here cuts it off from
// existing content. The animation states are left out, since they exist only at run time.
void StationaryAgentGunner::Reflect(engine::TypeBuilder<StationaryAgentGunner>& t) {
    t.Base<HumanAgent>()
        .Field("_rotationTransform", &StationaryAgentGunner::_rotationTransform)
        .Field("_idleAnimation", &StationaryAgentGunner::_idleAnimation)
        .Field("_shootParticle", &StationaryAgentGunner::_shootParticle)
        .Field("_additionalAnimationPlayer", &StationaryAgentGunner::_additionalAnimationPlayer)
        .Field("_additionalIdleAnimation", &StationaryAgentGunner::_additionalIdleAnimation)
        .Field("_additionalDeathAnimation", &StationaryAgentGunner::_additionalDeathAnimation)
        .Field("_objectsToDeactivate", &StationaryAgentGunner::_objectsToDeactivate)
        .Field("_objectsToActivate", &StationaryAgentGunner::_objectsToActivate)
        .Field("_onKillParticles", &StationaryAgentGunner::_onKillParticles)
        .Field("_destructibles", &StationaryAgentGunner::_destructibles)
        .Field("_customForceLocation", &StationaryAgentGunner::_customForceLocation)
        .Field("_explosionForce", &StationaryAgentGunner::_explosionForce)
        .Field("_explosionRadius", &StationaryAgentGunner::_explosionRadius)
        .Field("_upliftModifier", &StationaryAgentGunner::_upliftModifier)
        .Method("StationaryIdleAnimation", &StationaryAgentGunner::StationaryIdleAnimation)
        .Method("PlayShootParticle", &StationaryAgentGunner::PlayShootParticle);
}

namespace {
const engine::TypeRegistrar<StationaryAgentGunner::OnDeathParticles> particlesRegistrar(
    "StationaryAgentGunner.OnDeathParticles");
const engine::TypeRegistrar<StationaryAgentGunner> registrar("StationaryAgentGunner");
}  // namespace

}  // namespace vexa
