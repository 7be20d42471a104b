/*
 * Supplies a uniform scale tween to UIElement::Play, in one of two forms that differ in when the
 * start scale is applied.
 */
#include "framework/ui/elements/UIScaleAnim.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace vexa {

engine::Tween UIScaleAnim::CreateAnimation() {
    if (instantSet) {
        _tween = engine::TransformTweens::Scale(transform(), end, time).From(start);
    } else {
        const engine::Ref<engine::Transform> node(&transform());
        // The scale is first written when the tween runs, so the element keeps its present scale
        // through the delay. The reference covers a transform destroyed before then.
        _tween = engine::Tweens::Virtual(start, end, time, [node](float s) {
            if (engine::Transform* live = node.Get()) live->SetLocalScale(engine::Vector3(s));
        });
    }
    AddCallbacks();
    return _tween;
}

void UIScaleAnim::Reflect(engine::TypeBuilder<UIScaleAnim>& t) {
    t.Base<UIElement>()
        .Field("start", &UIScaleAnim::start)
        .Field("end", &UIScaleAnim::end)
        .Field("instantSet", &UIScaleAnim::instantSet);
}

namespace {
const engine::TypeRegistrar<UIScaleAnim> registrar("UIScaleAnim");
}

}  // namespace vexa
