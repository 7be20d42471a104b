// `AgentAnimator`: how an agent's parts play clips on its playback component: by layer (0 idle loops, 1 movement,
// 2 attacks, 4 death and other one-shot clips), remembering the latest state it started.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AnimationClip;
class AnimationEventSequence;
class AnimationPlayer;
class AnimationState;
}  // namespace engine

namespace vexa {

class Animation;

class AgentAnimator : public engine::Component {
public:
    static constexpr float kFade = 0.2f;

    engine::AnimationPlayer* AnimationPlayer() const { return _animationPlayer.Get(); }

    // Plays the clip on the layer with the events (or none); with `fadeOutAfterFinished` the clip's end fades out
    // that layer.
    engine::AnimationState* PlayAnimation(const Animation* anim, int layerIndex,
                                          const engine::AnimationEventSequence* events, bool fadeOutAfterFinished);
    // Stops everything, then plays the clip on the component itself.
    engine::AnimationState* ForceAnimation(const Animation* anim);
    void StopAllAnimations();
    // Only when the latest state plays that clip.
    void StopAnimation(const Animation* anim);
    void FadeOutLayer(int layerIndex, float fadeDuration);
    // Null once the playback component is gone.
    engine::AnimationState* GetAnimatorState() const;
    // The playback component and the engine animator under it.
    void Toggle(bool active);

    static void Reflect(engine::TypeBuilder<AgentAnimator>& t);

private:
    engine::Ref<engine::AnimationPlayer> _animationPlayer;
    int _animLayer = 0;
    // Owned by the playback component, which keeps its states while it lives.
    engine::AnimationState* _state = nullptr;
};

}  // namespace vexa
