/*
 * Builds the tween that moves a transform between two authored positions, leaving loops, delay and
 * ease to the base class.
 */
#include "game/core/tweens/TweenMove.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/TransformTweens.h"

namespace vexa {

engine::Tween TweenMove::GetTweenInternal(engine::Transform& transform) const {
    // The flag sets the space for _from as well as _endPosition. Under an unrotated, unscaled
    // parent at (10, 0, 0), a local move from (0, 0, 0) to (0, 2, 0) runs in the world from (10,
    // 0, 0) to (10, 2, 0).
    engine::Tween move = _localPosition ? engine::TransformTweens::LocalMove(transform, _endPosition, duration)
                                        : engine::TransformTweens::Move(transform, _endPosition, duration);
    return move.From(_from);
}

void TweenMove::Reflect(engine::TypeBuilder<TweenMove>& t) {
    t.Base<TweenAnimation>()
        .Field("_endPosition", &TweenMove::_endPosition)
        .Field("_from", &TweenMove::_from)
        .Field("_localPosition", &TweenMove::_localPosition);
}

namespace {
const engine::TypeRegistrar<TweenMove> registrar("TweenMove");
}  // namespace

}  // namespace vexa
