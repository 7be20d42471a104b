// The animator state behaviours that write a parameter: each does the same on entering its state and on entering
// its sub-state machine.
#pragma once

#include "engine/anim/StateMachineBehaviour.h"

namespace vexa {

class AnimParameterBehaviour : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator) final { Apply(animator); }
    void OnStateMachineEnter(engine::Animator& animator) final { Apply(animator); }

    static void Reflect(engine::TypeBuilder<AnimParameterBehaviour>& t);

protected:
    virtual void Apply(engine::Animator& animator) = 0;
};

}  // namespace vexa
