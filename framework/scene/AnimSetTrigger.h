// Sets an animator trigger as its state or sub-state machine is entered.
#pragma once

#include <string>

#include "framework/scene/AnimParameterBehaviour.h"

namespace vexa {

class AnimSetTrigger : public AnimParameterBehaviour {
public:
    static void Reflect(engine::TypeBuilder<AnimSetTrigger>& t);

    std::string parameter = "Trigger";

protected:
    void Apply(engine::Animator& animator) override;
};

}  // namespace vexa
