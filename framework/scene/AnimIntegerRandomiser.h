// Sets an integer animator parameter to a random whole number from minimum to maximum, both included, as its
// state or sub-state machine is entered.
#pragma once

#include <string>

#include "framework/scene/AnimParameterBehaviour.h"

namespace vexa {

class AnimIntegerRandomiser : public AnimParameterBehaviour {
public:
    static void Reflect(engine::TypeBuilder<AnimIntegerRandomiser>& t);

    std::string parameter = "Random";
    int minimum = 1;
    int maximum = 4;

protected:
    void Apply(engine::Animator& animator) override;
};

}  // namespace vexa
