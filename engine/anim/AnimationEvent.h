// A clip's authored event: at `time` seconds into the clip the player calls `functionName` on the components of its
// object, with the parameter the method takes.
#pragma once

#include <string>

#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;

    static void Reflect(TypeBuilder<AnimationEvent>& t);
};

}  // namespace engine
