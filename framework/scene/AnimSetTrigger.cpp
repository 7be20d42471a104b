/*
 * Fires the named trigger on entry; a trigger carries no value, so the parameter's name is the
 * only field reflected beyond the base.
 */
#include "framework/scene/AnimSetTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void AnimSetTrigger::Apply(engine::Animator& animator) {
    animator.SetTrigger(parameter);
}

void AnimSetTrigger::Reflect(engine::TypeBuilder<AnimSetTrigger>& t) {
    t.Base<AnimParameterBehaviour>().Field("parameter", &AnimSetTrigger::parameter);
}

namespace {
const engine::TypeRegistrar<AnimSetTrigger> registrar("AnimSetTrigger");
}  // namespace

}  // namespace vexa
