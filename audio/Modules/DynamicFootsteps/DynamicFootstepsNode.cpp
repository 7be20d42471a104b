/*
 * Runs the shared ground detection from a component's own callbacks. Start picks a first sound,
 * physics steps poll at the object's position, and a request plays the current footstep following
 * that object.
 */
#include "audio/Modules/DynamicFootsteps/DynamicFootstepsNode.h"

#include "audio/Scriptables/FootstepSoundsData.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void DynamicFootstepsNode::Start() {
    StartDetection(transform().position());
}

void DynamicFootstepsNode::FixedUpdate() {
    PollDetection(transform().position());
}

void DynamicFootstepsNode::PlayCurrentFootstep() {
    PlayFootstep(&transform());
}

void DynamicFootstepsNode::Reflect(engine::TypeBuilder<DynamicFootstepsNode>& t) {
    ReflectDetector(t);
}

namespace {
const engine::TypeRegistrar<DynamicFootstepsNode> registrar("DynamicFootstepsNode");
}  // namespace

}  // namespace vexa
