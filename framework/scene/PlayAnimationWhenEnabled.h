// Plays a linear-mixer transition on an animation player each time it is enabled and holds the mixer's parameter
// at a set speed.
#pragma once

#include "engine/anim/LinearMixerTransition.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AnimationPlayer;
class LinearMixerState;
}  // namespace engine

namespace vexa {

class PlayAnimationWhenEnabled : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<PlayAnimationWhenEnabled>& t);

    engine::Ref<engine::AnimationPlayer> _animationPlayer;
    engine::LinearMixerTransition _runTranstion;
    float _speed = 0.0f;

private:
    // Owned by the player, which keeps its states while it lives.
    engine::LinearMixerState* _state = nullptr;
};

}  // namespace vexa
