/*
 * Supplies a looping sequence of a pause and a move, which UIElement::Play then configures and
 * stores.
 */
#include "framework/ui/elements/UIMoveAnim.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UITweens.h"

namespace vexa {

engine::Tween UIMoveAnim::CreateAnimation() {
    engine::RectTransform* rect = engine::RectTransform::Of(transform());
    if (rect == nullptr) return {};
    // Read before the next line overwrites the position, or the move would end where it begins.
    if (moveToInitial) moveTo = rect->anchoredPosition();
    // Placed at once, so the element waits at moveFrom through any delay.
    rect->SetAnchoredPosition(moveFrom);
    engine::Tween move = UITweens::Move(*rect, moveTo, time).SetEase(easing);
    engine::Sequence s = engine::Tweens::NewSequence();
    // The pause belongs to the looped sequence, unlike the delay that Play sets: initialDelay 0.5
    // and time 0.25 make each loop 0.75 long.
    s.AppendInterval(initialDelay).Append(move).SetLoops(loopCount, loopType);
    _tween = s;
    AddCallbacks();
    return _tween;
}

void UIMoveAnim::Reflect(engine::TypeBuilder<UIMoveAnim>& t) {
    t.Base<UIElement>()
        .Field("moveTo", &UIMoveAnim::moveTo)
        .Field("moveFrom", &UIMoveAnim::moveFrom)
        .Field("moveToInitial", &UIMoveAnim::moveToInitial)
        .Field("loopType", &UIMoveAnim::loopType)
        .Field("loopCount", &UIMoveAnim::loopCount)
        .Field("initialDelay", &UIMoveAnim::initialDelay);
}

namespace {
const engine::TypeRegistrar<UIMoveAnim> registrar("UIMoveAnim");
}

}  // namespace vexa
