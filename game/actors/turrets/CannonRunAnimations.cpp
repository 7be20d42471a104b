/*
 * Drives the movement mixer on the cannon's own animation player. Closing the weapons starts the
 * mixer and keeps its state, and each physics step then writes the current speed ratio into that
 * state. Opening the weapons stops the player, and the next close fetches the state anew.
 */
#include "game/actors/turrets/CannonRunAnimations.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/LinearMixerState.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/animation/IMovementProvider.h"
#include "game/actors/animation/MovementAnimationData.h"

namespace vexa {

namespace {
constexpr float kFade = 0.2f;
}

void CannonRunAnimations::OnWeaponsClosed() {
    engine::AnimationPlayer* player = _cannonAnimationPlayer.Get();
    const MovementAnimationData* data = _activeAnimationData.Get();
    if (player == nullptr || data == nullptr) return;
    // The cast gives null when the transition plays something other than a linear mixer; the clip
    // still runs, but FixedUpdate then has no parameter to set.
    _animationState = dynamic_cast<engine::LinearMixerState*>(player->Play(data->MovementTransition(), kFade));
}

void CannonRunAnimations::OnWeaponsOpen() {
    if (engine::AnimationPlayer* player = _cannonAnimationPlayer.Get()) player->Stop();
}

void CannonRunAnimations::FixedUpdate() {
    const auto* mover = dynamic_cast<const IMovementProvider*>(_targetMovementController.Get());
    if (mover == nullptr) return;
    const float toAnimation = mover->SpeedToAnimationSpeed();
    // A mover speed of 3 with a factor of 1.5 gives a parameter of 2. A zero factor gives 0
    // instead of a division by zero.
    _currentParameter = toAnimation != 0.0f ? mover->CurrentSpeed() / toAnimation : 0.0f;
    if (_animationState != nullptr && _cannonAnimationPlayer.Get() != nullptr)
        _animationState->SetParameter(_currentParameter);
}

void CannonRunAnimations::Reflect(engine::TypeBuilder<CannonRunAnimations>& t) {
    t.Field("_targetMovementController", &CannonRunAnimations::_targetMovementController)
        .Field("_cannonAnimationPlayer", &CannonRunAnimations::_cannonAnimationPlayer)
        .Field("_activeAnimationData", &CannonRunAnimations::_activeAnimationData)
        .Method("OnWeaponsClosed", &CannonRunAnimations::OnWeaponsClosed)
        .Method("OnWeaponsOpen", &CannonRunAnimations::OnWeaponsOpen);
}

namespace {
const engine::TypeRegistrar<CannonRunAnimations> registrar("CannonRunAnimations");
}

}  // namespace vexa
