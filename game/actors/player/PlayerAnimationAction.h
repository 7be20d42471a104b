// `PlayerAnimationAction`: plays the one-shot clips that anything asks of the player, one after the other on
// layer 4.
#pragma once

#include <deque>

#include "engine/core/Ref.h"
#include "game/actors/player/PlayerAction.h"
#include "game/actors/player/PlayerActionPriorities.h"

namespace engine {
class AnimationPlayer;
class AnimationState;
}  // namespace engine

namespace vexa {

class Animation;

class PlayerAnimationAction : public PlayerAction {
public:
    static constexpr int Layer = 4;

    int Priority() const override { return PlayerActionPriorities::Animation; }
    void Init(Player& player) override;
    bool IsAvailable() override { return _playing || !_animations.empty(); }
    void Perform() override { PlayNext(); }
    // Empties the queue; the clip on the layer is left to the movement, which stops the layer.
    void Cancel() override;
    bool CanBeInterruptedByHigherPriorityAction() const override { return true; }

    bool IsPlaying() const { return _playing; }
    std::size_t QueuedCount() const { return _animations.size(); }

    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<PlayerAnimationAction>& t);

private:
    void OnAnimationEnqueued(Animation* animation);
    void PlayNext();
    void OnAnimationEnd();

    std::deque<engine::Ref<Animation>> _animations;
    engine::Ref<Player> _player;
    engine::Ref<engine::AnimationPlayer> _animationPlayer;
    engine::AnimationState* _state = nullptr;
    bool _playing = false;
};

}  // namespace vexa
