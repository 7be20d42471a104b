/*
 * Registers the tail component and its single setting, so that reflection can reach both by name.
 */
#include "engine/anim/TailAnimator.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void TailAnimator::Reflect(TypeBuilder<TailAnimator>& t) {
    t.Field("MotionInfluence", &TailAnimator::MotionInfluence);
}

namespace {
const TypeRegistrar<TailAnimator> registrar("TailAnimator");
}

}  // namespace engine
