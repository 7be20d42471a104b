#include "framework/ui/buttons/UIButtonScaleAnim.h"

#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/TransformTweens.h"

namespace vexa {

engine::Tween UIButtonScaleAnim::CreateDownAnimation() {
    engine::RectTransform* rect = _target.Get();
    if (rect == nullptr) return {};
    // Quicker down than up: the press must feel immediate.
    return engine::TransformTweens::Scale(*rect, _scaleTo, 0.75f * duration);
}

engine::Tween UIButtonScaleAnim::CreateUpAnimation() {
    engine::RectTransform* rect = _target.Get();
    if (rect == nullptr) return {};
    return engine::TransformTweens::Scale(*rect, _scaleFrom, duration);
}

void UIButtonScaleAnim::Reflect(engine::TypeBuilder<UIButtonScaleAnim>& t) {
    t.Base<UIButtonAnim>()
        .Field("_scaleFrom", &UIButtonScaleAnim::_scaleFrom)
        .Field("_scaleTo", &UIButtonScaleAnim::_scaleTo);
}

namespace {
const engine::TypeRegistrar<UIButtonScaleAnim> registrar("UIButtonScaleAnim");
}

}  // namespace vexa
