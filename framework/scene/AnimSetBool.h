// Sets a bool animator parameter as its state or sub-state machine is entered.
#pragma once

#include <string>

#include "framework/scene/AnimParameterBehaviour.h"

namespace vexa {

class AnimSetBool : public AnimParameterBehaviour {
public:
    static void Reflect(engine::TypeBuilder<AnimSetBool>& t);

    std::string parameter = "SomeBool";
    bool value = true;

protected:
    void Apply(engine::Animator& animator) override;
};

}  // namespace vexa
