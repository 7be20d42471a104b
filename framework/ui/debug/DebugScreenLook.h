// How a test screen dresses itself when it is made: its image in its class's colour, and its first button wired to
// close it and nothing else.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

namespace vexa {

class DebugScreenLook {
public:
    static void Apply(engine::Component& screen, const engine::Color& color, std::function<void()> close);
    // The show animation of a test screen: nothing, so it appears at once (and stops a hide still running).
    static engine::Sequence AtOnce(engine::Transform& screen);
};

}  // namespace vexa
