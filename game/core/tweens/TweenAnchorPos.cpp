/*
 * Builds the tween that slides an interface rectangle between two anchored positions. The base
 * class calls it with a valid transform and then adds loops, delay and ease, so none of these is
 * set here.
 */
#include "game/core/tweens/TweenAnchorPos.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/utils/Extensions.h"

namespace vexa {

engine::Tween TweenAnchorPos::GetTweenInternal(engine::Transform& transform) const {
    engine::RectTransform* rect = Extensions::ToRect(&transform);
    // Not an interface rectangle: nothing to move, the entry keeps its length.
    if (rect == nullptr) return engine::Tweens::Virtual(0.0f, 1.0f, duration, [](float) {});
    // Both functions below copy this reference, since they run long after this method has
    // returned. They test it on each call, so if the rectangle goes away in mid-tween, reads give
    // zero and writes are skipped.
    engine::Ref<engine::RectTransform> held(rect);
    engine::Tween move = engine::Tweens::To([held] { return held ? held->anchoredPosition() : engine::Vector2(0.0f); },
                                            [held](const engine::Vector2& p) {
                                                if (held) held->SetAnchoredPosition(p);
                                            },
                                            _endAnchorPos, duration);
    // The tween is built from two bare functions that do not say what they move, so the rectangle
    // is attached as its target here.
    move.SetTarget(rect);
    // The start is the authored one, wherever the rectangle stands: with _from (0, -200) and
    // _endAnchorPos (0, 0) it rises 200 units.
    return move.From(_from);
}

void TweenAnchorPos::Reflect(engine::TypeBuilder<TweenAnchorPos>& t) {
    t.Base<TweenAnimation>()
        .Field("_endAnchorPos", &TweenAnchorPos::_endAnchorPos)
        .Field("_from", &TweenAnchorPos::_from);
}

namespace {
const engine::TypeRegistrar<TweenAnchorPos> registrar("TweenAnchorPos");
}  // namespace

}  // namespace vexa
