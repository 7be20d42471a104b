// Scales the element uniformly from one size to another each time it is enabled.
#pragma once

#include "framework/ui/elements/UIElement.h"

namespace vexa {

class UIScaleAnim : public UIElement {
public:
    float start = 0.0f;
    float end = 1.0f;
    // The start scale is set at once rather than when the tween starts (after its delay).
    bool instantSet = true;

    static void Reflect(engine::TypeBuilder<UIScaleAnim>& t);

protected:
    engine::Tween CreateAnimation() override;
};

}  // namespace vexa
