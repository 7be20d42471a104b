/*
 * Plays and blends movement animation to match a movement provider. Its start event plays the
 * mixer transition and its stop event fades the layer out, while UpdateSpeed eases the blend
 * parameter by the frame's delta time and so expects one call per frame. The handlers and
 * UpdateSpeed share the mixer state and the current parameter. The provider can go away first, so
 * UpdateSpeed and Dispose ask ProviderAlive before touching it.
 */
#include "game/actors/MovementAnimator.h"

#include <cmath>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/LinearMixerState.h"
#include "engine/anim/LinearMixerTransition.h"
#include "engine/core/Time.h"
#include "game/actors/IMovementDataProvider.h"
#include "game/actors/IMovementProvider.h"

namespace vexa {

namespace {
constexpr float kFade = 0.2f;
constexpr int kAttackLayer = 2;
constexpr int kOneShotLayer = 4;
}  // namespace

MovementAnimator::MovementAnimator(bool agent, IMovementProvider& movementProvider,
                                   engine::AnimationPlayer* animationPlayer, const IMovementDataProvider& dataProvider,
                                   engine::Object* providerOwner)
    : _dataProvider(&dataProvider),
      _animationPlayer(animationPlayer),
      _movementProvider(&movementProvider),
      _providerOwner(providerOwner),
      _watchProvider(providerOwner != nullptr),
      _agent(agent) {
    // These subscriptions point at this object, so Dispose has to remove them before it is
    // destroyed.
    _movementProvider->StartedMoving.Add(this, &MovementAnimator::OnStartedMoving);
    _movementProvider->StoppedMoving.Add(this, &MovementAnimator::OnStoppedMoving);
}

MovementAnimator::~MovementAnimator() {
    Dispose();
}

bool MovementAnimator::ProviderAlive() {
    if (_movementProvider == nullptr) return false;
    // Without an owner to watch, the provider is taken to be alive and must outlive this object.
    if (!_watchProvider || _providerOwner.Get() != nullptr) return true;
    // Its events went with it.
    _movementProvider = nullptr;
    _state = nullptr;
    return false;
}

void MovementAnimator::Dispose() {
    if (!ProviderAlive()) return;
    _movementProvider->StartedMoving.Remove(this, &MovementAnimator::OnStartedMoving);
    _movementProvider->StoppedMoving.Remove(this, &MovementAnimator::OnStoppedMoving);
    // Clearing it makes a second Dispose, such as the destructor's after an explicit one, do
    // nothing.
    _movementProvider = nullptr;
    _state = nullptr;
}

void MovementAnimator::OnStartedMoving() {
    engine::AnimationPlayer* player = _animationPlayer.Get();
    if (player == nullptr) return;
    // Stays null when there is no transition or the played state is not a linear mixer;
    // UpdateSpeed then only tracks the parameter.
    _state = nullptr;
    engine::AnimationLayer& layer = player->Layers(Layer);
    if (const engine::LinearMixerTransition* transition = _dataProvider->Transition()) {
        _state = dynamic_cast<engine::LinearMixerState*>(layer.Play(*transition, kFade, engine::FadeMode::FixedSpeed));
        // Moving again while the last stop fades the layer out: the fade would stop the blend when it got to 0.
        if (layer.TargetWeight() == 0.0f) layer.StartFade(1.0f, kFade);
    }
    // A new state picks up the blend where it was instead of jumping.
    if (_state != nullptr) _state->SetParameter(_currentParameter);
    // Starting to move cuts off whatever the attack and one-shot layers are playing.
    player->Layers(kAttackLayer).Stop();
    player->Layers(kOneShotLayer).Stop();
}

void MovementAnimator::OnStoppedMoving() {
    // The state is kept, so UpdateSpeed goes on blending during the fade.
    if (engine::AnimationPlayer* player = _animationPlayer.Get()) player->Layers(Layer).StartFade(0.0f, kFade);
}

void MovementAnimator::UpdateSpeed() {
    if (!ProviderAlive()) return;
    const float speed = _movementProvider->CurrentSpeed();
    const float perUnit = _movementProvider->SpeedToAnimationSpeed();
    // Speed 6 at 3 per unit gives a parameter of 2; a zero ratio gives 0 rather than a division by
    // zero.
    const float target = perUnit != 0.0f ? speed / perUnit : 0.0f;
    // The parameter changes faster at higher speed: 0.02 s at speed 4 allows a step of 0.1.
    const float step = engine::Time::deltaTime() * (1.0f + speed);
    const float distance = target - _currentParameter;
    // Landing on the target once it is within a step keeps the parameter from swinging around it.
    _currentParameter = std::fabs(distance) <= step ? target : _currentParameter + std::copysign(step, distance);
    // The player owns its states; ours stays valid while it lives.
    if (_state != nullptr && _animationPlayer.Get() != nullptr) _state->SetParameter(_currentParameter);
}

}  // namespace vexa
