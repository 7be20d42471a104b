/*
 * Starts, stops and fades an agent's clips on its playback component. `PlayAnimation` plays on one
 * layer and can fade that layer when the clip ends, while `ForceAnimation` stops everything first.
 * Both leave the state they started in `_state`, which `StopAnimation` and `GetAnimatorState` rely
 * on. Without a playback component the calls do nothing, and those that return a state return
 * null.
 */
#include "game/actors/agents/AgentAnimator.h"

#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEventSequence.h"
#include "engine/anim/AnimationLayer.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipTransition.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/animation/Animation.h"

namespace vexa {

engine::AnimationState* AgentAnimator::PlayAnimation(const Animation* anim, int layerIndex,
                                                     const engine::AnimationEventSequence* events,
                                                     bool fadeOutAfterFinished) {
    engine::AnimationPlayer* player = _animationPlayer.Get();
    const engine::ClipTransition* transition = anim != nullptr ? anim->GetClip() : nullptr;
    if (player == nullptr || transition == nullptr) return nullptr;
    _animLayer = layerIndex;
    _state = player->Layers(layerIndex).Play(*transition, kFade, engine::FadeMode::FixedSpeed);
    if (_state == nullptr) return nullptr;
    // Set on each play, with an empty sequence when none is given, so that the state keeps no
    // events from before.
    _state->SetEvents(events != nullptr ? *events : engine::AnimationEventSequence());
    if (fadeOutAfterFinished) {
        // Taken before `SetOnEnd` replaces it, so that the end handler given with `events` still
        // runs, ahead of the fade.
        std::function<void()> authoredEnd = _state->Events().OnEnd();
        // The end may come after this component is destroyed, so the handler holds a reference and
        // skips the fade when it is gone.
        engine::Ref<AgentAnimator> self(this);
        // Its own layer: fading the latest call's would blend out a clip played since (a death over an attack).
        _state->Events().SetOnEnd([self, authoredEnd, layerIndex] {
            if (authoredEnd) authoredEnd();
            if (AgentAnimator* a = self.Get()) a->FadeOutLayer(layerIndex, kFade);
        });
    }
    return _state;
}

engine::AnimationState* AgentAnimator::ForceAnimation(const Animation* anim) {
    engine::AnimationPlayer* player = _animationPlayer.Get();
    const engine::ClipTransition* transition = anim != nullptr ? anim->GetClip() : nullptr;
    if (player == nullptr || transition == nullptr) return nullptr;
    player->Stop();
    _state = player->Play(*transition, kFade, engine::FadeMode::FixedSpeed);
    return _state;
}

void AgentAnimator::StopAllAnimations() {
    if (engine::AnimationPlayer* player = _animationPlayer.Get()) player->Stop();
}

void AgentAnimator::StopAnimation(const Animation* anim) {
    engine::AnimationPlayer* player = _animationPlayer.Get();
    engine::AnimationState* state = GetAnimatorState();
    const engine::ClipTransition* transition = anim != nullptr ? anim->GetClip() : nullptr;
    if (player == nullptr || state == nullptr || transition == nullptr) return;
    engine::AnimationClip* clip = transition->Clip.Get();
    // A clip started before the latest one is left alone, even if it still runs on another layer:
    // after an attack and then a death, stopping the attack does nothing.
    if (clip != nullptr && state->Clip() == clip) player->Stop(clip);
}

void AgentAnimator::FadeOutLayer(int layerIndex, float fadeDuration) {
    if (engine::AnimationPlayer* player = _animationPlayer.Get())
        player->Layers(layerIndex).StartFade(0.0f, fadeDuration);
}

engine::AnimationState* AgentAnimator::GetAnimatorState() const {
    // `_state` is a raw pointer to something the playback component owns, so it is handed out only
    // while that component lives.
    return _animationPlayer.Get() != nullptr ? _state : nullptr;
}

void AgentAnimator::Toggle(bool active) {
    engine::AnimationPlayer* player = _animationPlayer.Get();
    if (player == nullptr) return;
    player->SetEnabled(active);
    if (auto* animator = player->sceneObject().GetComponentInChildren<engine::Animator>(true))
        animator->SetEnabled(active);
}

void AgentAnimator::Reflect(engine::TypeBuilder<AgentAnimator>& t) {
    t.Field("_animationPlayer", &AgentAnimator::_animationPlayer);
}

namespace {
const engine::TypeRegistrar<AgentAnimator> registrar("AgentAnimator");
}

}  // namespace vexa
