/*
 * Writes the authored float to the named parameter in a single step on entry, with no blending
 * from the old value and no restoring on exit.
 */
#include "framework/scene/AnimSetFloat.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void AnimSetFloat::Apply(engine::Animator& animator) {
    animator.SetFloat(parameter, value);
}

void AnimSetFloat::Reflect(engine::TypeBuilder<AnimSetFloat>& t) {
    t.Base<AnimParameterBehaviour>().Field("parameter", &AnimSetFloat::parameter).Field("value", &AnimSetFloat::value);
}

namespace {
const engine::TypeRegistrar<AnimSetFloat> registrar("AnimSetFloat");
}  // namespace

}  // namespace vexa
