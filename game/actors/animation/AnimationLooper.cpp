/*
 * Loops a clip from its own end event: Play starts a state and hangs a callback on it that calls
 * Play again. The source is either an animation asset, asked for its clip on each pass, or one
 * fixed clip. The looper keeps a plain pointer to the state and uses it only while the player is
 * alive.
 */
#include "game/actors/animation/AnimationLooper.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipTransition.h"
#include "game/actors/animation/Animation.h"

namespace vexa {

AnimationLooper::AnimationLooper(engine::AnimationPlayer* player, int layer, const Animation* animation,
                                 float fadeDuration)
    : _player(player), _animLayer(layer), _animation(animation), _fadeDuration(fadeDuration) {}

AnimationLooper::AnimationLooper(engine::AnimationPlayer* player, int layer, engine::AnimationClip* animationClip,
                                 float fadeDuration)
    : _player(player), _animLayer(layer), _animationClip(animationClip), _fadeDuration(fadeDuration) {}

AnimationLooper::~AnimationLooper() {
    Detach();
}

engine::AnimationState* AnimationLooper::State() const {
    return _player.Get() != nullptr ? _state : nullptr;
}

void AnimationLooper::Play() {
    engine::AnimationPlayer* player = _player.Get();
    if (player == nullptr) return;
    engine::AnimationLayer& layer = player->Layers(_animLayer);
    engine::AnimationState* state = nullptr;
    if (_animation != nullptr) {
        const engine::ClipTransition* transition = _animation->GetClip();
        // Nothing to play: an earlier state is kept, along with its callback.
        if (transition == nullptr) return;
        // Played once, so that its end comes round and starts the next pass.
        if (engine::AnimationClip* clip = transition->Clip.Get()) clip->wrapMode = engine::WrapMode::Once;
        state = layer.Play(*transition, _fadeDuration, engine::FadeMode::FixedSpeed);
    } else if (engine::AnimationClip* clip = _animationClip.Get()) {
        state = layer.Play(clip, _fadeDuration, engine::FadeMode::FixedSpeed);
    }
    if (state == nullptr) return;
    // A random animation may give another state; the old one must lose its callback, or its end
    // would restart the loop too.
    if (_state != nullptr && _state != state) Detach();
    _state = state;
    // Each pass begins at zero, also when Play gave back the state that has just ended.
    _state->SetTime(0.0f);
    _state->Events().SetOnEnd([this] { Play(); });
}

// The pointer is kept, so a later Play can reuse the state or detach from it.
void AnimationLooper::Stop() {
    if (engine::AnimationState* state = State()) state->Stop();
}

void AnimationLooper::Detach() {
    // The end callback points back here; it must not outlive the looper.
    if (engine::AnimationState* state = State()) state->Events().SetOnEnd(nullptr);
    _state = nullptr;
}

}  // namespace vexa
