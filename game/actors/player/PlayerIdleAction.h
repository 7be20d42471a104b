// `PlayerIdleAction`: the idle loop on layer 0, the player's action when nothing else is available.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/actors/animation/AnimationLooper.h"
#include "game/actors/player/PlayerAction.h"
#include "game/actors/player/PlayerActionPriorities.h"

namespace engine {
class AnimationPlayer;
}

namespace vexa {

class Animation;

class PlayerIdleAction : public PlayerAction {
public:
    static constexpr int Layer = 0;

    int Priority() const override { return PlayerActionPriorities::Idle; }
    void Init(Player& player) override;
    bool IsAvailable() override { return true; }
    // Starts the loop once.
    void Perform() override;
    // The loop goes on; while moving, the movement blend covers it.
    void Cancel() override { _performing = false; }
    bool CanBeInterruptedByHigherPriorityAction() const override { return true; }

    const AnimationLooper* Looper() const { return _looper.get(); }

    static void Reflect(engine::TypeBuilder<PlayerIdleAction>& t);

private:
    engine::Ref<engine::AnimationPlayer> _animationPlayer;
    engine::Ref<Animation> _idleAnimations;
    float _fadeDuration = 0.3f;
    std::unique_ptr<AnimationLooper> _looper;
    bool _performing = false;
};

}  // namespace vexa
