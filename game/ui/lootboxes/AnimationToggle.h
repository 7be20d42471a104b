// `AnimationToggle`: a loot-box animation played by the box's animation player: an enable clip that settles into an
// idle loop, and a disable clip. A request for what is already playing changes nothing.
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Ref.h"
#include "game/ui/lootboxes/LootBoxAnimation.h"

namespace engine {
class AnimationState;
}

namespace vexa {

class AnimationToggle : public LootBoxAnimation {
public:
    AnimationToggle() = default;
    ~AnimationToggle() override;
    AnimationToggle(const AnimationToggle&) = delete;
    AnimationToggle& operator=(const AnimationToggle&) = delete;

    void PlayEnableAnimation(const Callback& onStart, const Callback& onComplete) override;
    void PlayDisableAnimation(const Callback& onStart, const Callback& onComplete) override;

    // The clip playing now, or none.
    const engine::AnimationClip* CurrentClip() const;

    static void Reflect(engine::TypeBuilder<AnimationToggle>& t);

private:
    // Stops what plays and plays the clip from its start; `onEnd` runs once when it ends (at once without a player
    // or a clip, so that a box without its animation still appears and goes).
    void PlayClip(engine::AnimationClip* clip, Callback onEnd);
    engine::AnimationState* CurrentState() const;
    void Detach();

    engine::Ref<engine::AnimationPlayer> _animationPlayer;
    engine::Ref<engine::AnimationClip> _enableAnimation;
    engine::Ref<engine::AnimationClip> _disableAnimation;
    engine::Ref<engine::AnimationClip> _idleAnimation;
    engine::AnimationState* _animationState = nullptr;
};

}  // namespace vexa
