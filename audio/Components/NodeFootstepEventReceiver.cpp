/*
 * Plays footsteps from the detector node set in its own field instead of the module held by the
 * shared audio instance, so different objects can use different detectors. Left and right events
 * both end in FootstepSound.
 */
#include "audio/Components/NodeFootstepEventReceiver.h"

#include "audio/Modules/DynamicFootsteps/DynamicFootstepsNode.h"
#include "audio/Scriptables/FootstepSoundsData.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

NodeFootstepEventReceiver::NodeFootstepEventReceiver() = default;
NodeFootstepEventReceiver::~NodeFootstepEventReceiver() = default;

void NodeFootstepEventReceiver::FootstepSound() {
    // Without a node, or once it has been destroyed, the event is ignored.
    if (DynamicFootstepsNode* node = _dynamicFootstepsNode.Get()) node->PlayCurrentFootstep();
}

void NodeFootstepEventReceiver::FootstepLeft() {
    // Goes through FootstepSound so that the test for a missing node stays in one place.
    FootstepSound();
}

void NodeFootstepEventReceiver::FootstepRight() {
    FootstepSound();
}

void NodeFootstepEventReceiver::Reflect(engine::TypeBuilder<NodeFootstepEventReceiver>& t) {
    t.Field("_dynamicFootstepsNode", &NodeFootstepEventReceiver::_dynamicFootstepsNode)
        .Method("FootstepSound", &NodeFootstepEventReceiver::FootstepSound)
        .Method("FootstepLeft", &NodeFootstepEventReceiver::FootstepLeft)
        .Method("FootstepRight", &NodeFootstepEventReceiver::FootstepRight);
}

namespace {
const engine::TypeRegistrar<NodeFootstepEventReceiver> registrar("NodeFootstepEventReceiver");
}  // namespace

}  // namespace vexa
