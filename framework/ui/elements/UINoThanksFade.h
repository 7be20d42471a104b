// Fades a "no thanks" button in and keeps it unpressable for a while after it is shown, so a tap meant for the
// offer before it cannot turn the offer down.
#pragma once

#include "framework/ui/elements/UIElement.h"

namespace vexa {

class UINoThanksFade : public UIElement {
public:
    float startingAlpha = 0.0f;
    float finalAlpha = 1.0f;
    bool useCurrentlySetAsFinal = false;
    float activateRaycastTime = 1.0f;

    static void Reflect(engine::TypeBuilder<UINoThanksFade>& t);

protected:
    engine::Tween CreateAnimation() override;
};

}  // namespace vexa
