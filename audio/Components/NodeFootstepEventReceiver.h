// Takes an animated object's footstep events and plays its own footstep detector's current footstep.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class DynamicFootstepsNode;

class NodeFootstepEventReceiver : public engine::Component {
public:
    NodeFootstepEventReceiver();
    ~NodeFootstepEventReceiver() override;

    engine::Ref<DynamicFootstepsNode> _dynamicFootstepsNode;

    void FootstepSound();
    void FootstepLeft();
    void FootstepRight();

    static void Reflect(engine::TypeBuilder<NodeFootstepEventReceiver>& t);
};

}  // namespace vexa
