/*
 * Starts an endless tween of the image's local x on enable and kills it on disable. Each enable
 * builds a new tween, so the first pause is served again every time the effect comes back.
 */
#include "game/ui/shop/UIShopBlinkEffect.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"

namespace vexa {

void UIShopBlinkEffect::OnEnable() {
    engine::RectTransform* image = _image.Get();
    if (image == nullptr) return;
    // The tween reads its starting value through the getter, so x is put at the start point first;
    // y and z keep their values.
    engine::Vector3 start = image->localPosition();
    start.x = _startPoint;
    image->SetLocalPosition(start);
    // The lambdas hold their own copy of the reference and so do not reach through this component.
    const engine::Ref<engine::RectTransform> ref(image);
    _tween = engine::Tweens::To([ref] { return ref->localPosition().x; },
                                [ref](float x) {
                                    engine::Vector3 at = ref->localPosition();
                                    at.x = x;
                                    ref->SetLocalPosition(at);
                                },
                                _endPoint, _duration)
                 .SetEase(_ease)
                 .SetDelay(kFirstDelay)
                 .SetLoops(-1, engine::LoopType::Restart)
                 // The shop pauses the game; its shine still runs.
                 .SetUpdate(true)
                 .SetTarget(image);
}

void UIShopBlinkEffect::OnDisable() {
    // With -1 loops the tween never ends by itself; left alive, it would compete with the next
    // enable's tween for the same x.
    _tween.Kill();
}

void UIShopBlinkEffect::Reflect(engine::TypeBuilder<UIShopBlinkEffect>& t) {
    t.Field("_image", &UIShopBlinkEffect::_image)
        .Field("_startPoint", &UIShopBlinkEffect::_startPoint)
        .Field("_endPoint", &UIShopBlinkEffect::_endPoint)
        .Field("_duration", &UIShopBlinkEffect::_duration)
        .Field("_ease", &UIShopBlinkEffect::_ease);
}

namespace {
const engine::TypeRegistrar<UIShopBlinkEffect> registrar("UIShopBlinkEffect");
}

}  // namespace vexa
