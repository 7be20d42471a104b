/*
 * Exposes the spine's two settings and its repose action by name through reflection, leaving out
 * the repose count and the initialized flag.
 */
#include "engine/anim/SpineAnimator.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void SpineAnimator::Reflect(TypeBuilder<SpineAnimator>& t) {
    t.Field("MotionInfluence", &SpineAnimator::MotionInfluence).Field("ReturnSpeed", &SpineAnimator::ReturnSpeed);
    t.Method("ReposeSpine", &SpineAnimator::ReposeSpine);
}

namespace {
const TypeRegistrar<SpineAnimator> registrar("SpineAnimator");
}

}  // namespace engine
