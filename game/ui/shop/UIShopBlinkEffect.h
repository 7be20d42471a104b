// `UIShopBlinkEffect`: the shine that sweeps across a shop item: the image's local x runs from the start point to
// the end point, again and again, after a first pause of 2 s; it stops while the effect is disabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/RectTransform.h"

namespace vexa {

class UIShopBlinkEffect : public engine::Component {
public:
    static constexpr float kFirstDelay = 2.0f;

    void OnEnable() override;
    void OnDisable() override;

    bool running() const { return _tween.IsActive(); }

    static void Reflect(engine::TypeBuilder<UIShopBlinkEffect>& t);

private:
    engine::Ref<engine::RectTransform> _image;
    float _startPoint = 0.0f;
    float _endPoint = 0.0f;
    float _duration = 1.0f;
    engine::Ease _ease = engine::Ease::Linear;
    engine::Tween _tween;
};

}  // namespace vexa
