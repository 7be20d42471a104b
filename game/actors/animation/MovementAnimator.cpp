/*
 * Blends movement clips by feeding a smoothed speed into a mixer state. The provider's start event
 * plays the mixer and its stop event fades the layer out, while UpdateSpeed moves one parameter
 * frame by frame. That parameter outlives the single state, so a new start takes up the blend
 * where it stands.
 */
#include "game/actors/animation/MovementAnimator.h"

#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/LinearMixerState.h"
#include "engine/anim/LinearMixerTransition.h"
#include "engine/core/Time.h"
#include "game/actors/animation/IMovementDataProvider.h"
#include "game/actors/animation/IMovementProvider.h"

namespace vexa {

namespace {
constexpr float kFade = 0.2f;
constexpr int kAttackLayer = 2;
constexpr int kOneShotLayer = 4;
}  // namespace

MovementAnimator::MovementAnimator(bool agent, IMovementProvider& movementProvider,
                                   engine::AnimationPlayer* animationPlayer, const IMovementDataProvider& dataProvider)
    : _dataProvider(&dataProvider),
      _animationPlayer(animationPlayer),
      _movementProvider(movementProvider),
      _agent(agent) {
    if (LiveProvider() == nullptr) return;
    movementProvider.StartedMoving.Add(this, &MovementAnimator::OnStartedMoving);
    movementProvider.StoppedMoving.Add(this, &MovementAnimator::OnStoppedMoving);
}

MovementAnimator::~MovementAnimator() {
    Dispose();
}

IMovementProvider* MovementAnimator::LiveProvider() {
    if (IMovementProvider* provider = _movementProvider.Get()) return provider;
    // Its events went with it.
    _movementProvider.Reset();
    _state = nullptr;
    return nullptr;
}

// A second call, such as the destructor's after an explicit one, finds no provider and has nothing
// to remove.
void MovementAnimator::Dispose() {
    IMovementProvider* provider = LiveProvider();
    if (provider == nullptr) return;
    provider->StartedMoving.Remove(this, &MovementAnimator::OnStartedMoving);
    provider->StoppedMoving.Remove(this, &MovementAnimator::OnStoppedMoving);
    _movementProvider.Reset();
    _state = nullptr;
}

void MovementAnimator::OnStartedMoving() {
    engine::AnimationPlayer* player = _animationPlayer.Get();
    if (player == nullptr) return;
    // Cleared first, so it stays null when there is no transition or the played state is not a
    // linear mixer.
    _state = nullptr;
    engine::AnimationLayer& layer = player->Layers(Layer);
    if (const engine::LinearMixerTransition* transition = _dataProvider->Transition()) {
        _state = dynamic_cast<engine::LinearMixerState*>(layer.Play(*transition, kFade, engine::FadeMode::FixedSpeed));
        // Moving again while the last stop fades the layer out: the fade would stop the blend when it got to 0.
        if (layer.TargetWeight() == 0.0f) layer.StartFade(1.0f, kFade);
    }
    if (_state != nullptr) _state->SetParameter(_currentParameter);
    // Both layers stop even when no mixer was found.
    player->Layers(kAttackLayer).Stop();
    player->Layers(kOneShotLayer).Stop();
}

void MovementAnimator::OnStoppedMoving() {
    // The state is kept, so UpdateSpeed goes on driving the blend during the fade.
    if (engine::AnimationPlayer* player = _animationPlayer.Get()) player->Layers(Layer).StartFade(0.0f, kFade);
}

void MovementAnimator::UpdateSpeed() {
    const IMovementProvider* provider = LiveProvider();
    if (provider == nullptr) return;
    const float speed = provider->CurrentSpeed();
    const float perUnit = provider->SpeedToAnimationSpeed();
    // Speed 3 at 1.5 per unit gives 2; a zero scale gives 0 instead of a division by zero.
    const float target = perUnit != 0.0f ? speed / perUnit : 0.0f;
    // At speed 3 a frame of 0.02 s gives a step of 0.08. The added 1 keeps the parameter moving
    // when speed is 0.
    const float step = engine::Time::deltaTime() * (1.0f + speed);
    const float distance = target - _currentParameter;
    // Within one step it takes the target itself and does not swing past: with step 0.08 and
    // target 2, 1.95 becomes 2 and 1 becomes 1.08.
    _currentParameter = std::fabs(distance) <= step ? target : _currentParameter + std::copysign(step, distance);
    // The player owns its states; ours stays valid while it lives.
    if (_state != nullptr && _animationPlayer.Get() != nullptr) _state->SetParameter(_currentParameter);
}

}  // namespace vexa
