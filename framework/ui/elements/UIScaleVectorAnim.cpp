/*
 * Scales from whatever the transform holds when the tween is made; Setup puts startScale there
 * first when enabling starts the animation. With checkYoyo set, the button's swing is stopped
 * before the tween and started again on completion.
 */
#include "framework/ui/elements/UIScaleVectorAnim.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/TransformTweens.h"
#include "framework/ui/buttons/YoYoUIButton.h"

namespace vexa {

void UIScaleVectorAnim::Setup() {
    transform().SetLocalScale(startScale);
}

engine::Tween UIScaleVectorAnim::CreateAnimation() {
    if (checkYoyo) {
        if (auto* yoyo = GetComponent<YoYoUIButton>()) {
            // Stopping puts the swing's own scale back; the entrance still starts from where it was set.
            const engine::Vector3 from = transform().localScale();
            yoyo->Stop();
            transform().SetLocalScale(from);
        }
    }
    // No start value is given here, so Play without setup animates from the element's present
    // scale.
    _tween = engine::TransformTweens::Scale(transform(), endScale, time);
    AddCallbacks();
    return _tween;
}

void UIScaleVectorAnim::OnTweenComplete() {
    if (!checkYoyo) return;
    // Runs before the completion events, so their listeners find the swing already started again.
    if (auto* yoyo = GetComponent<YoYoUIButton>()) yoyo->Play();
}

void UIScaleVectorAnim::Reflect(engine::TypeBuilder<UIScaleVectorAnim>& t) {
    t.Base<UIElement>()
        .Field("startScale", &UIScaleVectorAnim::startScale)
        .Field("endScale", &UIScaleVectorAnim::endScale)
        .Field("checkYoyo", &UIScaleVectorAnim::checkYoyo);
}

namespace {
const engine::TypeRegistrar<UIScaleVectorAnim> registrar("UIScaleVectorAnim");
}

}  // namespace vexa
