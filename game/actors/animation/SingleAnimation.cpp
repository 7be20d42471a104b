/*
 * Registers the one-clip animation asset and reflects its clip on top of the base type.
 */
#include "game/actors/animation/SingleAnimation.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void SingleAnimation::Reflect(engine::TypeBuilder<SingleAnimation>& t) {
    t.Base<Animation>().Field("_clip", &SingleAnimation::_clip);
}

namespace {
const engine::TypeRegistrar<SingleAnimation> registrar("SingleAnimation");
}

}  // namespace vexa
