// `MovementAnimator`: drives the movement mixer on layer 1 from a mover's speed: starting to move fades it in and
// stops the attack and one-shot layers, stopping fades it out.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class AnimationPlayer;
class LinearMixerState;
}  // namespace engine

namespace vexa {

class IMovementDataProvider;
class IMovementProvider;

class MovementAnimator {
public:
    static constexpr int Layer = 1;

    // Subscribes to the provider's start and stop; a provider that is destroyed (or is not an engine object) reads
    // as none from then on. The data provider must outlive the animator.
    MovementAnimator(bool agent, IMovementProvider& movementProvider, engine::AnimationPlayer* animationPlayer,
                     const IMovementDataProvider& dataProvider);
    ~MovementAnimator();
    MovementAnimator(const MovementAnimator&) = delete;
    MovementAnimator& operator=(const MovementAnimator&) = delete;

    void Dispose();
    // Once per frame: the mixer parameter moves toward speed / animation speed by frame time × (1 + speed).
    void UpdateSpeed();

    float CurrentParameter() const { return _currentParameter; }

private:
    void OnStartedMoving();
    void OnStoppedMoving();
    // Null (and the provider forgotten) once the provider is gone.
    IMovementProvider* LiveProvider();

    const IMovementDataProvider* _dataProvider;
    engine::Ref<engine::AnimationPlayer> _animationPlayer;
    engine::Ref<IMovementProvider> _movementProvider;
    bool _agent;
    engine::LinearMixerState* _state = nullptr;
    float _currentParameter = 0.0f;
};

}  // namespace vexa
