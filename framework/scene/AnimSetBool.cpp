/*
 * Writes one authored bool to the named parameter on entry; nothing here runs on exit, so the
 * value is not put back when the state is left.
 */
#include "framework/scene/AnimSetBool.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void AnimSetBool::Apply(engine::Animator& animator) {
    animator.SetBool(parameter, value);
}

void AnimSetBool::Reflect(engine::TypeBuilder<AnimSetBool>& t) {
    t.Base<AnimParameterBehaviour>().Field("parameter", &AnimSetBool::parameter).Field("value", &AnimSetBool::value);
}

namespace {
const engine::TypeRegistrar<AnimSetBool> registrar("AnimSetBool");
}  // namespace

}  // namespace vexa
