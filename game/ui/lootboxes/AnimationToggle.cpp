/*
 * Plays one clip at a time and hangs the next step on the clip's end event. Both requests compare
 * the current clip with the one asked for and then go through PlayClip, which stops and detaches
 * the previous state before starting the new one. The raw state pointer belongs to the player, so
 * it is read through CurrentState, which checks that the player still exists.
 */
#include "game/ui/lootboxes/AnimationToggle.h"

#include <utility>

#include "engine/anim/AnimationState.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

AnimationToggle::~AnimationToggle() {
    Detach();
}

engine::AnimationState* AnimationToggle::CurrentState() const {
    // The player owns its states: one that is gone took them along.
    return _animationPlayer.Get() != nullptr ? _animationState : nullptr;
}

const engine::AnimationClip* AnimationToggle::CurrentClip() const {
    const engine::AnimationState* state = CurrentState();
    return state != nullptr ? state->Clip() : nullptr;
}

void AnimationToggle::PlayEnableAnimation(const Callback& onStart, const Callback& onComplete) {
    const engine::AnimationClip* current = CurrentClip();
    // The idle clip counts as enabled too, so a repeated request during either clip runs neither
    // callback.
    if (current != nullptr && (current == _enableAnimation.Get() || current == _idleAnimation.Get())) return;
    if (onStart) onStart();
    PlayClip(_enableAnimation.Get(), [this, onComplete] {
        if (onComplete) onComplete();
        PlayClip(_idleAnimation.Get(), nullptr);
    });
}

void AnimationToggle::PlayDisableAnimation(const Callback& onStart, const Callback& onComplete) {
    const engine::AnimationClip* current = CurrentClip();
    // The state is kept after the disable clip ends, since no clip follows it, so a second request
    // is ignored then as well.
    if (current != nullptr && current == _disableAnimation.Get()) return;
    if (onStart) onStart();
    PlayClip(_disableAnimation.Get(), onComplete);
}

void AnimationToggle::PlayClip(engine::AnimationClip* clip, Callback onEnd) {
    if (engine::AnimationState* state = CurrentState()) state->Stop();
    // Drops the end callback of an interrupted clip: its onComplete won't run late, and a cut-off
    // enable clip can't start the idle clip over the new one.
    Detach();
    engine::AnimationPlayer* player = _animationPlayer.Get();
    engine::AnimationState* state = player != nullptr && clip != nullptr ? player->Play(clip) : nullptr;
    // Without a player, an enable request runs onStart, comes here and runs onComplete, then comes
    // here again for the idle clip, which has no callback.
    if (state == nullptr) {
        if (onEnd) onEnd();
        return;
    }
    _animationState = state;
    state->SetTime(0.0f);
    state->Play();
    if (!onEnd) return;
    // Once: a looping clip passes its end on every loop.
    state->Events().SetOnEnd([state, onEnd = std::move(onEnd)] {
        state->Events().SetOnEnd(nullptr);
        onEnd();
    });
}

void AnimationToggle::Detach() {
    // The end callback points back here; it must not outlive the toggle.
    if (engine::AnimationState* state = CurrentState()) state->Events().SetOnEnd(nullptr);
    _animationState = nullptr;
}

void AnimationToggle::Reflect(engine::TypeBuilder<AnimationToggle>& t) {
    t.Base<LootBoxAnimation>()
        .Field("_animationPlayer", &AnimationToggle::_animationPlayer)
        .Field("_enableAnimation", &AnimationToggle::_enableAnimation)
        .Field("_disableAnimation", &AnimationToggle::_disableAnimation)
        .Field("_idleAnimation", &AnimationToggle::_idleAnimation);
}

namespace {
const engine::TypeRegistrar<AnimationToggle> registrar("AnimationToggle");
}

}  // namespace vexa
