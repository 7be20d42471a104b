/*
 * Enabling starts the transition and remembers its mixer state, and Update then feeds _speed into
 * that state every frame, so a changed speed takes hold at the next update.
 */
#include "framework/scene/PlayAnimationWhenEnabled.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/LinearMixerState.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void PlayAnimationWhenEnabled::OnEnable() {
    // Cleared first, so a missing player or a state of another kind cannot leave the pointer from
    // an earlier enabling.
    _state = nullptr;
    engine::AnimationPlayer* player = _animationPlayer.Get();
    if (player == nullptr) return;
    _state = dynamic_cast<engine::LinearMixerState*>(player->Play(_runTranstion));
}

void PlayAnimationWhenEnabled::Update() {
    // The player is checked as well, because the state it owns goes with it.
    if (_state != nullptr && _animationPlayer.Get() != nullptr) _state->SetParameter(_speed);
}

void PlayAnimationWhenEnabled::Reflect(engine::TypeBuilder<PlayAnimationWhenEnabled>& t) {
    t.Field("_animationPlayer", &PlayAnimationWhenEnabled::_animationPlayer)
        .Field("_runTranstion", &PlayAnimationWhenEnabled::_runTranstion)
        .Field("_speed", &PlayAnimationWhenEnabled::_speed);
}

namespace {
const engine::TypeRegistrar<PlayAnimationWhenEnabled> registrar("PlayAnimationWhenEnabled");
}  // namespace

}  // namespace vexa
