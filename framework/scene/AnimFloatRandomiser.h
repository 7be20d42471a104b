// Sets a float animator parameter to a random value from FloatMinimum to FloatMaximum + 1 as its state or sub-state
// machine is entered (the top of the range is one past the maximum, as authored content expects).
#pragma once

#include <string>

#include "framework/scene/AnimParameterBehaviour.h"

namespace vexa {

class AnimFloatRandomiser : public AnimParameterBehaviour {
public:
    static void Reflect(engine::TypeBuilder<AnimFloatRandomiser>& t);

    std::string FloatParameter = "RandomFloat";
    float FloatMinimum = 1.0f;
    float FloatMaximum = 4.0f;

protected:
    void Apply(engine::Animator& animator) override;
};

}  // namespace vexa
