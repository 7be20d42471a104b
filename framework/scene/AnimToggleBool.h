// Flips a bool animator parameter each time its state or sub-state machine is entered (the first entry sets
// true); the value it keeps lives on between entries.
#pragma once

#include <string>

#include "framework/scene/AnimParameterBehaviour.h"

namespace vexa {

class AnimToggleBool : public AnimParameterBehaviour {
public:
    static void Reflect(engine::TypeBuilder<AnimToggleBool>& t);

    std::string parameter = "SomeBool";
    bool _value = false;

protected:
    void Apply(engine::Animator& animator) override;
};

}  // namespace vexa
