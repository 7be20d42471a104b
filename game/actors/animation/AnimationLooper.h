// `AnimationLooper`: replays one clip on a layer for ever, fading it in again from its start each time it ends (a
// random animation picks anew each pass).
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class AnimationClip;
class AnimationPlayer;
class AnimationState;
}  // namespace engine

namespace vexa {

class Animation;

class AnimationLooper {
public:
    AnimationLooper(engine::AnimationPlayer* player, int layer, const Animation* animation, float fadeDuration);
    AnimationLooper(engine::AnimationPlayer* player, int layer, engine::AnimationClip* animationClip,
                    float fadeDuration);
    ~AnimationLooper();
    AnimationLooper(const AnimationLooper&) = delete;
    AnimationLooper& operator=(const AnimationLooper&) = delete;

    void Play();
    void Stop();

    engine::AnimationState* State() const;

private:
    void Detach();

    engine::Ref<engine::AnimationPlayer> _player;
    engine::AnimationState* _state = nullptr;
    int _animLayer;
    const Animation* _animation = nullptr;
    engine::Ref<engine::AnimationClip> _animationClip;
    float _fadeDuration;
};

}  // namespace vexa
