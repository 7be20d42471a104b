/*
 * Makes a clip's event known to reflection, with all three parameter fields listed, since the
 * receiving method's argument type decides which one is used.
 */
#include "engine/anim/AnimationEvent.h"

#include "engine/reflect/TypeRegistrar.h"

namespace engine {

void AnimationEvent::Reflect(TypeBuilder<AnimationEvent>& t) {
    t.Field("time", &AnimationEvent::time)
        .Field("functionName", &AnimationEvent::functionName)
        .Field("floatParameter", &AnimationEvent::floatParameter)
        .Field("intParameter", &AnimationEvent::intParameter)
        .Field("stringParameter", &AnimationEvent::stringParameter);
}

namespace {
const TypeRegistrar<AnimationEvent> registrar("AnimationEvent");
}

}  // namespace engine
