/*
 * Builds the tween that scales a transform between two authored sizes.
 */
#include "game/core/tweens/TweenScale.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/TransformTweens.h"

namespace vexa {

engine::Tween TweenScale::GetTweenInternal(engine::Transform& transform) const {
    // With the default fields the target grows from nothing (0, 0, 0) to its full size (1, 1, 1),
    // so an untouched entry is a pop-in.
    return engine::TransformTweens::Scale(transform, _endScale, duration).From(_from);
}

void TweenScale::Reflect(engine::TypeBuilder<TweenScale>& t) {
    t.Base<TweenAnimation>().Field("_endScale", &TweenScale::_endScale).Field("_from", &TweenScale::_from);
}

namespace {
const engine::TypeRegistrar<TweenScale> registrar("TweenScale");
}  // namespace

}  // namespace vexa
