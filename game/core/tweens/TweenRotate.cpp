/*
 * Builds the tween that turns a transform between two orientations authored as Euler angles.
 */
#include "game/core/tweens/TweenRotate.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/TransformTweens.h"

namespace vexa {

engine::Tween TweenRotate::GetTweenInternal(engine::Transform& transform) const {
    // A quaternion holds an orientation and not the number of turns made to reach it. From zero,
    // an end three quarters round one axis is thus reached by a quarter turn the other way, and a
    // full turn gives no visible motion.
    const engine::Quaternion end = engine::math::Euler(_endRotation);
    engine::Tween turn = _localRotation ? engine::TransformTweens::LocalRotate(transform, end, duration)
                                        : engine::TransformTweens::Rotate(transform, end, duration);
    return turn.From(engine::math::Euler(_from));
}

void TweenRotate::Reflect(engine::TypeBuilder<TweenRotate>& t) {
    t.Base<TweenAnimation>()
        .Field("_endRotation", &TweenRotate::_endRotation)
        .Field("_from", &TweenRotate::_from)
        .Field("_localRotation", &TweenRotate::_localRotation);
}

namespace {
const engine::TypeRegistrar<TweenRotate> registrar("TweenRotate");
}  // namespace

}  // namespace vexa
