/*
 * Supplies a swing between two positions, or hands back the one already running so that a repeated
 * play does not shift the element again.
 */
#include "framework/ui/elements/UIUpDownAnim.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UITweens.h"

namespace vexa {

engine::Tween UIUpDownAnim::CreateAnimation() {
    if (_tween.IsActive() && continous) return _tween;
    engine::RectTransform* rect = engine::RectTransform::Of(transform());
    if (rect == nullptr) return {};
    // In relative mode moveTo counts from this shifted start, not from the original place: at y
    // 100 with moveFrom -10 and moveTo 20, the swing runs from 90 to 110. Otherwise both are plain
    // anchored positions.
    rect->SetAnchoredPosition(moveFrom + (relative ? rect->anchoredPosition() : engine::Vector2(0.0f)));
    engine::Tween swing = UITweens::Move(*rect, moveTo, time).SetRelative(relative).SetTarget(this);
    if (loop) swing.SetLoops(-1, engine::LoopType::Yoyo);
    return swing;
}

void UIUpDownAnim::Reflect(engine::TypeBuilder<UIUpDownAnim>& t) {
    t.Base<UIElement>()
        .Field("relative", &UIUpDownAnim::relative)
        .Field("loop", &UIUpDownAnim::loop)
        .Field("continous", &UIUpDownAnim::continous)
        .Field("moveTo", &UIUpDownAnim::moveTo)
        .Field("moveFrom", &UIUpDownAnim::moveFrom);
}

namespace {
const engine::TypeRegistrar<UIUpDownAnim> registrar("UIUpDownAnim");
}

}  // namespace vexa
