/*
 * Drives the gun through two animation layers: an idle blend that follows the running speed, and
 * one-shot clips for unfolding, folding and shooting above it. Opening, closing and showing the
 * gun all lead into Fold, which starts both layers and sets the ready flag when its clip ends.
 * ShootWeapon stores the target and attack index, and Commit later has the derived gun launch the
 * shot, then resets the shoot action. The two state pointers are borrowed from the animation
 * player, so each place that stops the player also clears them.
 */
#include "game/actors/player/PlayerBaseWeapon.h"

#include <algorithm>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/Sounds.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipTransition.h"
#include "engine/anim/LinearMixerState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/animation/MovementAnimationData.h"
#include "game/actors/attacks/RangedAttackData.h"
#include "game/actors/player/PlayerMovementController.h"
#include "game/actors/player/PlayerShootAction.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/actors/targets/ITargetable.h"
#include "game/actors/targets/Target.h"

namespace vexa {

namespace {

// Null when the animation, its transition or the transition's clip is missing.
const engine::AnimationClip* ClipOf(const Animation* animation) {
    const engine::ClipTransition* transition = animation != nullptr ? animation->GetClip() : nullptr;
    return transition != nullptr ? transition->Clip.Get() : nullptr;
}

// A null clip never matches, so an empty slot in the blend does not count as a playing clip.
bool BlendHasClip(const MovementAnimationData* blend, const engine::AnimationClip* clip) {
    if (blend == nullptr || clip == nullptr) return false;
    const auto& children = blend->MovementTransition().animations;
    return std::any_of(children.begin(), children.end(),
                       [clip](const auto& child) { return child.clip.Get() == clip; });
}

}  // namespace

RangedAttackData* PlayerBaseWeapon::CurrentAttack() const {
    if (_attacks.empty()) return nullptr;
    const int count = static_cast<int>(_attacks.size());
    // The second modulo brings negative indices into range: with 3 attacks, 7 gives 1, and -1
    // gives (-1 + 3) % 3 = 2.
    const int index = ((_attackIndex % count) + count) % count;
    return _attacks[static_cast<std::size_t>(index)].Get();
}

ITargetable* PlayerBaseWeapon::CurrentTarget() const {
    return dynamic_cast<ITargetable*>(_currentTarget.Get());
}

void PlayerBaseWeapon::InitializeWeapon(PlayerShootAction& shootAction) {
    _playerShootAction = &shootAction;
    // The callback holds a Ref instead of the raw pointer, so it does nothing once the action is
    // gone.
    const engine::Ref<PlayerShootAction> action(&shootAction);
    _resetAttack = [action] {
        if (PlayerShootAction* a = action.Get()) a->ResetAttack();
    };
}

void PlayerBaseWeapon::ToggleWeapon(bool on) {
    sceneObject().SetActive(on);
    _isWeaponReady = false;
    // Marked as open so that CloseWeapon, which returns early on a folded gun, goes through to
    // Fold and puts the gun in its folded pose.
    _isOpening = true;
    if (on) {
        CloseWeapon();
        return;
    }
    if (engine::AnimationPlayer* player = _animation.Get()) player->Stop();
    _baseAnimationState = nullptr;
    _oneShotAnimationState = nullptr;
}

void PlayerBaseWeapon::OpenWeapon() {
    // A gun that is already open or still unfolding is left alone, so repeated calls do not
    // restart the clip.
    if (_isOpening) return;
    Fold(true);
}

void PlayerBaseWeapon::CloseWeapon() {
    if (!_isOpening) return;
    Fold(false);
}

// Switches the idle blend and plays the matching one-shot. The open flag changes at once, but the
// ready flag only in finish, when the clip ends: true after unfolding, false after folding.
void PlayerBaseWeapon::Fold(bool open) {
    if (PlayerShootAction* action = _playerShootAction.Get()) action->ResetAttackState();
    const Animation* clip = open ? _openAnimation.Get() : _closeAnimation.Get();
    const MovementAnimationData* idle = open ? _openIdleAnimation.Get() : _closeIdleAnimation.Get();
    // Has to come before the new states are stored, because it may stop the player and clear both
    // pointers.
    HandlePreviousAnimations(clip, idle);
    _isOpening = open;
    engine::AnimationPlayer* player = _animation.Get();
    if (player != nullptr && idle != nullptr) {
        engine::AnimationState* state = player->Layers(IdleLayer).Play(idle->MovementTransition());
        _baseAnimationState = dynamic_cast<engine::LinearMixerState*>(state);
        // Hands the new blend the speed ratio from the last Update, so it does not wait a frame
        // for it. A state that is no linear mixer leaves the pointer null and gets no ratio.
        if (_baseAnimationState != nullptr) _baseAnimationState->SetParameter(_currentParameter);
    }
    engine::AnimationState* state = PlayOneShot(clip);
    // The end callback is kept by the animation state, so it reaches the gun through a Ref and
    // checks that it still exists.
    const engine::Ref<PlayerBaseWeapon> self(this);
    auto finish = [self, open] {
        PlayerBaseWeapon* weapon = self.Get();
        if (weapon == nullptr) return;
        weapon->EndOneShot();
        weapon->_isWeaponReady = open;
    };
    if (state == nullptr) {
        // Nothing authored to play: the gun is where the clip would have left it.
        finish();
        return;
    }
    engine::AnimationEventSequence events;
    events.SetOnEnd(finish);
    state->SetEvents(std::move(events));
}

// Leaves the animations running only when both the requested idle blend and the requested one-shot
// are already playing. In every other case the whole player is stopped, and Fold starts from
// cleared pointers.
void PlayerBaseWeapon::HandlePreviousAnimations(const Animation* clip, const MovementAnimationData* idle) {
    const engine::AnimationClip* one = ClipOf(clip);
    bool idlePlaying = false;
    if (_baseAnimationState != nullptr) {
        for (std::size_t i = 0; i < _baseAnimationState->ChildCount(); ++i) {
            const engine::ClipState* child = _baseAnimationState->GetChild(i);
            // One clip in common is enough to take the requested blend as the one playing.
            if (child != nullptr && BlendHasClip(idle, child->Clip())) idlePlaying = true;
        }
    }
    if (idlePlaying && _oneShotAnimationState != nullptr && one != nullptr && _oneShotAnimationState->Clip() == one)
        return;
    if (engine::AnimationPlayer* player = _animation.Get()) player->Stop();
    _baseAnimationState = nullptr;
    _oneShotAnimationState = nullptr;
}

// Returns null when there is nothing to play, and the pointer to the previous one-shot then stays
// as it was. Callers take null as a clip that is over at once.
engine::AnimationState* PlayerBaseWeapon::PlayOneShot(const Animation* clip) {
    engine::AnimationPlayer* player = _animation.Get();
    const engine::ClipTransition* transition = clip != nullptr ? clip->GetClip() : nullptr;
    if (player == nullptr || transition == nullptr || transition->Clip.Get() == nullptr) return nullptr;
    engine::AnimationLayer& layer = player->Layers(OneShotLayer);
    engine::AnimationState* state = layer.Play(*transition, ClipFade, engine::FadeMode::FixedSpeed);
    if (state == nullptr) return nullptr;
    // A clip played before goes on from its end otherwise.
    if (!transition->normalizedStartTime) state->SetTime(0.0f);
    // EndOneShot fades this layer to 0, so without the full weight the next clip would play on a
    // faded layer.
    layer.SetWeight(1.0f);
    _oneShotAnimationState = state;
    return state;
}

void PlayerBaseWeapon::EndOneShot() {
    if (engine::AnimationPlayer* player = _animation.Get()) player->Layers(OneShotLayer).StartFade(0.0f, LayerFadeOut);
    // Forgotten at once, though the layer is still fading, so a CancelAttack during the fade finds
    // no shot to stop.
    _oneShotAnimationState = nullptr;
}

void PlayerBaseWeapon::ShootWeapon(ITargetable* target, int attackIndex) {
    // Kept as a component so that a target destroyed before the commit reads as null; a null
    // target is stored as null too.
    _currentTarget = dynamic_cast<engine::Component*>(target);
    _attackIndex = attackIndex;
    const RangedAttackData* attack = CurrentAttack();
    if (attack == nullptr) return;
    engine::AnimationState* state = PlayOneShot(attack->Animation());
    if (state == nullptr) {
        // Without a clip no event would ever fire, so the shot is committed here and the action
        // still gets its reset.
        Commit();
        return;
    }
    const engine::Ref<PlayerBaseWeapon> self(this);
    engine::AnimationEventSequence events;
    events.Add(attack->FinalizeAttackDelayNormalized(), [self] {
        if (PlayerBaseWeapon* weapon = self.Get()) weapon->Commit();
    });
    state->SetEvents(std::move(events));
}

void PlayerBaseWeapon::Commit() {
    CommitWeaponAttack();
    // The function is empty until InitializeWeapon has run, and calling an empty std::function
    // throws.
    if (_resetAttack) _resetAttack();
    EndOneShot();
}

void PlayerBaseWeapon::CancelAttack() {
    engine::AnimationState* state = _oneShotAnimationState;
    if (state == nullptr || _animation.Get() == nullptr) return;
    const engine::AnimationClip* clip = state->Clip();
    // Unfolding and folding share the one-shot pointer with shots, so they are told apart by clip.
    // Stopping one would lose the end callback that sets the ready flag.
    if (clip == ClipOf(_openAnimation.Get()) || clip == ClipOf(_closeAnimation.Get())) return;
    state->Stop();
    // Drops the pending commit, so a cancelled shot launches nothing.
    state->SetEvents({});
    _oneShotAnimationState = nullptr;
}

void PlayerBaseWeapon::Shoot(const RangedAttackData& attack, engine::Vector3 startPosition, int damage) {
    // May be null here: CurrentTarget is then null as well, and the check on the target returns
    // before the marker is used.
    const engine::Component* marker = _currentTarget.Get();
    const ITargetable* targetable = CurrentTarget();
    const vexa::Target* target = targetable != nullptr ? targetable->Target() : nullptr;
    if (target == nullptr || !target->IsAlive() || !target->IsActive()) return;
    const engine::Collider* collider = marker->GetComponent<engine::Collider>();
    if (collider == nullptr) return;
    Projectile* projectile = Projectile::Create(attack.ProjectileType(), startPosition, transform().forward());
    if (projectile == nullptr) return;
    const AttackInfo hit(damage, &transform(), attack.DamageMultiplier());
    // Aims at the centre of the collider's bounds as they are at launch, not at the target's
    // origin.
    projectile->Init(collider->bounds().center, hit, attack.TargetLayers(), attack.ShowLandingVisual());
    // The lookup is made only for a sound the dictionary contains; otherwise the projectile flies
    // without one.
    const Sounds* sounds = Audio::CurrentSounds();
    if (sounds != nullptr && sounds->GetSoundDictionary().contains(attack.AttackSfx()))
        SoundEffect::Play3D(sounds->Sound(attack.AttackSfx()), startPosition);
}

void PlayerBaseWeapon::Update() {
    const PlayerMovementController* movement = _targetMovementController.Get();
    if (movement == nullptr) return;
    const float animationSpeed = movement->SpeedToAnimationSpeed();
    // The blend parameter is a ratio: a speed of 3 with an animation speed of 4 gives 0.75, and an
    // animation speed of 0 gives 0 instead of a division by zero. It is stored even without a
    // blend, since Fold hands it to the next one.
    _currentParameter = animationSpeed != 0.0f ? movement->CurrentSpeed() / animationSpeed : 0.0f;
    if (_baseAnimationState != nullptr && _animation.Get() != nullptr)
        _baseAnimationState->SetParameter(_currentParameter);
}

void PlayerBaseWeapon::Reflect(engine::TypeBuilder<PlayerBaseWeapon>& t) {
    // Only the authored fields are described; the target, attack index, flags and animation states
    // are set at run time.
    t.Field("_attacks", &PlayerBaseWeapon::_attacks)
        .Field("_weaponInterval", &PlayerBaseWeapon::_weaponInterval)
        .Field("_targetMovementController", &PlayerBaseWeapon::_targetMovementController)
        .Field("_animation", &PlayerBaseWeapon::_animation)
        .Field("_openAnimation", &PlayerBaseWeapon::_openAnimation)
        .Field("_closeAnimation", &PlayerBaseWeapon::_closeAnimation)
        .Field("_openIdleAnimation", &PlayerBaseWeapon::_openIdleAnimation)
        .Field("_closeIdleAnimation", &PlayerBaseWeapon::_closeIdleAnimation);
}

namespace {
const engine::TypeRegistrar<PlayerBaseWeapon> registrar("PlayerBaseWeapon");
}

}  // namespace vexa
