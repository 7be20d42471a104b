// Sets a float animator parameter as its state or sub-state machine is entered.
#pragma once

#include <string>

#include "framework/scene/AnimParameterBehaviour.h"

namespace vexa {

class AnimSetFloat : public AnimParameterBehaviour {
public:
    static void Reflect(engine::TypeBuilder<AnimSetFloat>& t);

    std::string parameter = "Random";
    float value = 1.0f;

protected:
    void Apply(engine::Animator& animator) override;
};

}  // namespace vexa
