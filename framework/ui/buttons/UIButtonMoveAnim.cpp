#include "framework/ui/buttons/UIButtonMoveAnim.h"

#include "engine/reflect/TypeRegistrar.h"
#include "framework/ui/UITweens.h"

namespace vexa {

void UIButtonMoveAnim::Awake() {
    UIButtonAnim::Awake();
    if (engine::RectTransform* rect = _target.Get()) {
        const engine::Vector2 at = rect->anchoredPosition();
        _originalPos = engine::Vector3(at.x, at.y, 0.0f);
    }
}

engine::Tween UIButtonMoveAnim::MoveTo(const engine::Vector2& position, float seconds) {
    engine::RectTransform* rect = _target.Get();
    if (rect == nullptr) return {};
    return UITweens::Move(*rect, position, seconds);
}

engine::Tween UIButtonMoveAnim::CreateDownAnimation() {
    engine::RectTransform* rect = _target.Get();
    if (rect == nullptr) return {};
    const float drop = rect->rect().height * _movePercent;
    return MoveTo(engine::Vector2(_originalPos.x, _originalPos.y - drop), duration);
}

engine::Tween UIButtonMoveAnim::CreateUpAnimation() {
    return MoveTo(engine::Vector2(_originalPos.x, _originalPos.y), duration);
}

void UIButtonMoveAnim::Reflect(engine::TypeBuilder<UIButtonMoveAnim>& t) {
    t.Base<UIButtonAnim>().Field("_movePercent", &UIButtonMoveAnim::_movePercent);
}

namespace {
const engine::TypeRegistrar<UIButtonMoveAnim> registrar("UIButtonMoveAnim");
}

}  // namespace vexa
