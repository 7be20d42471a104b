/*
 * Plays states on one layer and moves the layer's own weight over time. The Play overloads get a
 * state from the player, which makes it and hands it over through Adopt, and all end in the
 * overload taking a state. That one either switches at once, fades the layer in or starts a
 * cross-fade, and Advance then carries the fades forward each frame.
 */
#include "engine/anim/AnimationLayer.h"

#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ITransition.h"
#include "engine/core/Log.h"

namespace engine {

// Also ends a running fade: Advance moves the weight only while fadeSpeed_ is above 0.
void AnimationLayer::SetWeight(float weight) {
    weight_ = weight;
    targetWeight_ = weight;
    fadeSpeed_ = 0.0f;
}

void AnimationLayer::StartFade(float targetWeight, float duration) {
    const float distance = std::abs(targetWeight - weight_);
    // With no distance the speed would be 0 and Advance would never finish the fade, so this case
    // is settled here, including the stop at weight 0.
    if (duration <= 0.0f || distance == 0.0f) {
        SetWeight(targetWeight);
        if (targetWeight == 0.0f) Stop();
        return;
    }
    targetWeight_ = targetWeight;
    // Weight per second: from 0.2 to 1 over 0.5 s is 0.8 / 0.5 = 1.6.
    fadeSpeed_ = distance / duration;
}

AnimationState* AnimationLayer::Play(AnimationClip* clip, float fadeDuration, FadeMode mode) {
    AnimationState* state = player_->GetOrCreateState(clip, index_);
    return state != nullptr ? Play(*state, fadeDuration, mode) : nullptr;
}

AnimationState* AnimationLayer::Play(const ITransition& transition) {
    return Play(transition, transition.FadeDuration(), transition.GetFadeMode());
}

AnimationState* AnimationLayer::Play(const ITransition& transition, float fadeDuration, FadeMode mode) {
    AnimationState* state = player_->GetOrCreateState(transition, index_);
    // Applied on every play, also when the state already existed from an earlier one.
    transition.Apply(*state);
    return Play(*state, fadeDuration, mode);
}

AnimationState* AnimationLayer::Play(AnimationState& state, float fadeDuration, FadeMode mode) {
    if (state.layer_ != this) {
        Log::WarningOnce("anim.otherlayer",
                         "A state plays only on the layer it was made for; play its clip or "
                         "transition on this layer instead");
        return &state;
    }
    state.Play();
    current_ = &state;
    // Both weights must be 0: a layer still at 0 but already fading in has a target above 0, and
    // its states cross-fade as usual.
    const bool layerOut = weight_ == 0.0f && targetWeight_ == 0.0f;
    if (fadeDuration <= 0.0f || layerOut) {
        for (AnimationState* other : states_)
            if (other != &state) other->Stop();
        state.SetWeight(1.0f);
        if (layerOut) {
            // The layer was out: it comes in, and its one state with it.
            if (fadeDuration <= 0.0f) {
                SetWeight(1.0f);
            } else {
                // From 0 to 1, where both fade modes take the whole duration.
                targetWeight_ = 1.0f;
                fadeSpeed_ = 1.0f / fadeDuration;
            }
        }
        return &state;
    }
    state.StartFade(1.0f, fadeDuration, mode);
    // Stopped states are passed over, as they have nothing to fade out.
    for (AnimationState* other : states_)
        if (other != &state && other->IsPlaying()) other->StartFade(0.0f, fadeDuration, mode);
    return &state;
}

void AnimationLayer::Stop() {
    // With both weights at 0 the next Play finds the layer out and brings it back in, which holds
    // for layer 0 as well.
    weight_ = 0.0f;
    targetWeight_ = 0.0f;
    fadeSpeed_ = 0.0f;
    for (AnimationState* state : states_)
        state->Stop();
    current_ = nullptr;
}

bool AnimationLayer::IsPlayingClip(const AnimationClip* clip) const {
    // A null clip matches nothing, not even a state whose Clip() is null.
    for (const AnimationState* state : states_)
        if (state->IsPlaying() && state->Clip() == clip && clip != nullptr) return true;
    return false;
}

void AnimationLayer::Adopt(AnimationState& state) {
    state.layer_ = this;
    state.player_ = player_;
    states_.push_back(&state);
}

void AnimationLayer::Advance(float deltaTime) {
    if (fadeSpeed_ > 0.0f) {
        const float step = fadeSpeed_ * deltaTime;
        // The last step lands exactly on the target instead of passing it, which the comparison
        // with 0 below relies on.
        if (std::abs(targetWeight_ - weight_) <= step) {
            const float target = targetWeight_;
            SetWeight(target);
            if (target == 0.0f) Stop();
        } else {
            weight_ += targetWeight_ > weight_ ? step : -step;
        }
    }
    // By index: a callback may add states to this layer.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        AnimationState* state = states_[i];
        state->UpdateFade(deltaTime);
        state->Advance(deltaTime);
    }
}

}  // namespace engine
