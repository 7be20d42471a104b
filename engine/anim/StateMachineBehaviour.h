// A behaviour authored on an Animator's state or sub-state machine, called as the animator enters it.
#pragma once

#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateMachineEnter(Animator&) {}

    static void Reflect(TypeBuilder<StateMachineBehaviour>&) {}
};

}  // namespace engine
