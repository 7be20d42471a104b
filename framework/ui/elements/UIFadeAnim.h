// Fades the element's group fader in (or to any alpha) each time it is enabled.
#pragma once

#include "framework/ui/elements/UIElement.h"

namespace vexa {

class UIFadeAnim : public UIElement {
public:
    float startingAlpha = 0.0f;
    float finalAlpha = 1.0f;
    // The alpha the group has when the fade is made becomes the end value.
    bool useCurrentlySetAsFinal = false;
    // The start alpha is set at once rather than when the tween starts (after its delay).
    bool instantSet = true;

    static void Reflect(engine::TypeBuilder<UIFadeAnim>& t);

protected:
    engine::Tween CreateAnimation() override;
};

}  // namespace vexa
