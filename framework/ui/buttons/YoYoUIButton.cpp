#include "framework/ui/buttons/YoYoUIButton.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace vexa {

void YoYoUIButton::Awake() {
    _initialScale = transform().localScale();
}

void YoYoUIButton::OnEnable() {
    _initialScale = transform().localScale();
    if (playOnEnable) Play();
}

void YoYoUIButton::OnDisable() {
    Stop();
}

void YoYoUIButton::Play() {
    if (playing || !sceneObject().activeInHierarchy()) return;
    Stop();
    playing = true;
    engine::TransformTweens::Scale(transform(), amount, time)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetRelative(relative)
        .SetDelay(delay)
        .SetEase(ease)
        .SetUpdate(timeIndependant);
}

void YoYoUIButton::Stop() {
    playing = false;
    engine::Tweens::Kill(&transform(), true);
    transform().SetLocalScale(_initialScale);
}

void YoYoUIButton::SetInitialScaleAndPlay(const engine::Vector3& scale) {
    _initialScale = scale;
    Play();
}

void YoYoUIButton::Reflect(engine::TypeBuilder<YoYoUIButton>& t) {
    t.Base<UIButtonAnimation>()
        .Field("amount", &YoYoUIButton::amount)
        .Field("time", &YoYoUIButton::time)
        .Field("relative", &YoYoUIButton::relative)
        .Field("playOnEnable", &YoYoUIButton::playOnEnable)
        .Field("playing", &YoYoUIButton::playing)
        .Field("delay", &YoYoUIButton::delay)
        .Field("ease", &YoYoUIButton::ease)
        .Field("timeIndependant", &YoYoUIButton::timeIndependant)
        .Field("_initialScale", &YoYoUIButton::_initialScale);
}

namespace {
const engine::TypeRegistrar<YoYoUIButton> registrar("YoYoUIButton");
}

}  // namespace vexa
