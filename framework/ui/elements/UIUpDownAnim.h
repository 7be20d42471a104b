// A bob: the element swings between two anchored offsets, by default forever and relative to where it stands.
#pragma once

#include "engine/core/Math.h"
#include "framework/ui/elements/UIElement.h"

namespace vexa {

class UIUpDownAnim : public UIElement {
public:
    bool relative = true;
    bool loop = true;
    // Another play while a swing runs keeps that swing instead of starting a second.
    bool continous = true;
    engine::Vector2 moveTo{0.0f};
    engine::Vector2 moveFrom{0.0f};

    static void Reflect(engine::TypeBuilder<UIUpDownAnim>& t);

protected:
    engine::Tween CreateAnimation() override;
};

}  // namespace vexa
