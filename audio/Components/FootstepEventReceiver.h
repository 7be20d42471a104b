// Takes an animated object's footstep events and plays the footsteps module's current footstep for each.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class FootstepEventReceiver : public engine::Component {
public:
    // The names animation clips' events call.
    void FootstepSound();
    void FootstepLeft();
    void FootstepRight();

    static void Reflect(engine::TypeBuilder<FootstepEventReceiver>& t);
};

}  // namespace vexa
