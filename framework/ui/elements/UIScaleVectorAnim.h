// Scales the element from one scale to another per axis each time it is enabled; can hold the button's attention swing
// while it runs.
#pragma once

#include "engine/core/Math.h"
#include "framework/ui/elements/UIElement.h"

namespace vexa {

class UIScaleVectorAnim : public UIElement {
public:
    engine::Vector3 startScale{0.0f};
    engine::Vector3 endScale{1.0f};
    // The attention swing on the same object stops for the tween and starts again after it.
    bool checkYoyo = false;

    static void Reflect(engine::TypeBuilder<UIScaleVectorAnim>& t);

protected:
    void Setup() override;
    engine::Tween CreateAnimation() override;
    void OnTweenComplete() override;
};

}  // namespace vexa
