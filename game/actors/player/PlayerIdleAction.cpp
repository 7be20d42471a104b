/*
 * Plays the idle animations through a looper that Init builds and Perform starts. Init has to run
 * first: without a looper, Perform only sets its flag.
 */
#include "game/actors/player/PlayerIdleAction.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/player/Player.h"

namespace vexa {

void PlayerIdleAction::Init(Player& player) {
    // Authored on the action or, when left out, the player's own.
    if (_animationPlayer.Get() == nullptr)
        _animationPlayer = engine::Ref<engine::AnimationPlayer>(player.AnimationPlayer());
    // Built after the fallback above, so the looper gets the player's animation player when none
    // was authored.
    _looper = std::make_unique<AnimationLooper>(_animationPlayer.Get(), Layer, _idleAnimations.Get(), _fadeDuration);
}

void PlayerIdleAction::Perform() {
    // Repeated calls leave a running loop alone. Cancel clears the flag, so the next Perform calls
    // Play again.
    if (_performing) return;
    _performing = true;
    if (_looper) _looper->Play();
}

void PlayerIdleAction::Reflect(engine::TypeBuilder<PlayerIdleAction>& t) {
    t.Base<PlayerAction>()
        .Field("_animationPlayer", &PlayerIdleAction::_animationPlayer)
        .Field("_idleAnimations", &PlayerIdleAction::_idleAnimations)
        .Field("_fadeDuration", &PlayerIdleAction::_fadeDuration);
}

namespace {
const engine::TypeRegistrar<PlayerIdleAction> registrar("PlayerIdleAction");
}

}  // namespace vexa
