/*
 * Plays a hit clip on its own animation layer when the target reports damage. Enabling and
 * disabling add and remove the same handler, so hits are noticed just while the component is on.
 * The first hit prepares the layer, and a clip that starts arranges its own fade-out.
 */
#include "game/actors/targets/DamageReceiveAnimator.h"

#include "engine/anim/AnimationLayer.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipTransition.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/targets/Target.h"

namespace vexa {

void DamageReceiveAnimator::OnEnable() {
    if (Target* target = _target.Get()) target->DamageReceived.Add(this, &DamageReceiveAnimator::OnHit);
}

void DamageReceiveAnimator::OnDisable() {
    if (Target* target = _target.Get()) target->DamageReceived.Remove(this, &DamageReceiveAnimator::OnHit);
}

void DamageReceiveAnimator::OnHit(const IAttackInfoProvider&) {
    engine::AnimationPlayer* player = _animationPlayer.Get();
    if (player == nullptr) return;
    // Done once, on the first hit that finds a player, and the layer pointer is kept from then on.
    // It precedes the target checks, so even a hit that plays nothing leaves the layer ready.
    if (!_initialized) {
        _hitLayer = &player->Layers(kHitLayer);
        // Additive and masked, the clip is laid over the running pose on the masked parts instead
        // of replacing it.
        _hitLayer->SetAdditive(true);
        _hitLayer->SetMask(_mask.Get());
        _initialized = true;
    }
    const Target* target = _target.Get();
    // A target already dead or inactive when the event arrives gets no hit clip, which would
    // otherwise play over its death.
    if (target == nullptr || !target->IsAlive() || !target->IsActive()) return;
    const Animation* animation = _hitAnimation.Get();
    const engine::ClipTransition* transition = animation != nullptr ? animation->GetClip() : nullptr;
    if (transition == nullptr) return;
    // The same clip again starts over rather than going on from where it is.
    if (_hitLayer->IsPlayingClip(transition->Clip.Get())) _hitLayer->Stop();
    _state = _hitLayer->Play(*transition);
    if (_state == nullptr) return;
    const engine::Ref<engine::AnimationPlayer> playerRef(player);
    // The clip may end after the player is gone, so the callback holds a reference and fetches the
    // layer anew. Without the fade to 0 the layer would keep its weight after the clip.
    _state->Events().SetOnEnd([playerRef] {
        if (engine::AnimationPlayer* p = playerRef.Get()) p->Layers(kHitLayer).StartFade(0.0f, kFadeOutDuration);
    });
}

void DamageReceiveAnimator::Reflect(engine::TypeBuilder<DamageReceiveAnimator>& t) {
    t.Field("_hitAnimation", &DamageReceiveAnimator::_hitAnimation)
        .Field("_mask", &DamageReceiveAnimator::_mask)
        .Field("_target", &DamageReceiveAnimator::_target)
        .Field("_animationPlayer", &DamageReceiveAnimator::_animationPlayer);
}

namespace {
const engine::TypeRegistrar<DamageReceiveAnimator> registrar("DamageReceiveAnimator");
}

}  // namespace vexa
