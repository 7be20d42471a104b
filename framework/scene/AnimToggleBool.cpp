/*
 * Keeps its own bool, flips it on entry and writes the result to the animator.
 */
#include "framework/scene/AnimToggleBool.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void AnimToggleBool::Apply(engine::Animator& animator) {
    // The flip comes before the write, so a start of false sends true, false, true. The animator's
    // current value is not read, so writes made elsewhere do not alter this sequence.
    _value = !_value;
    animator.SetBool(parameter, _value);
}

void AnimToggleBool::Reflect(engine::TypeBuilder<AnimToggleBool>& t) {
    t.Base<AnimParameterBehaviour>()
        .Field("parameter", &AnimToggleBool::parameter)
        .Field("_value", &AnimToggleBool::_value);
}

namespace {
const engine::TypeRegistrar<AnimToggleBool> registrar("AnimToggleBool");
}  // namespace

}  // namespace vexa
