// The procedural tail's settings: visual only, so headless it is the values the game reads and writes.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class TailAnimator : public Component {
public:
    // 0 leaves the tail stiff, 1 lets it follow the body's motion fully.
    float MotionInfluence = 1.0f;

    static void Reflect(TypeBuilder<TailAnimator>& t);
};

}  // namespace engine
