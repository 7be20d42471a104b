/*
 * Binds the speed scale and the mixer transition to their reflected names, and registers the asset
 * type during static initialization.
 */
#include "game/actors/animation/MovementAnimationData.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void MovementAnimationData::Reflect(engine::TypeBuilder<MovementAnimationData>& t) {
    t.Field("_animationSpeed", &MovementAnimationData::_animationSpeed)
        .Field("_movementTransition", &MovementAnimationData::_movementTransition);
}

namespace {
const engine::TypeRegistrar<MovementAnimationData> registrar("MovementAnimationData");
}

}  // namespace vexa
