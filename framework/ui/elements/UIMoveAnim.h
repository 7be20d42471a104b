// Moves the element from one anchored position to another each time it is enabled, looping as set.
#pragma once

#include "engine/core/Math.h"
#include "framework/ui/elements/UIElement.h"

namespace vexa {

class UIMoveAnim : public UIElement {
public:
    engine::Vector2 moveTo{0.0f};
    engine::Vector2 moveFrom{0.0f};
    // The position the element has when the move is made becomes the end.
    bool moveToInitial = false;
    engine::LoopType loopType = engine::LoopType::Yoyo;
    int loopCount = 1;
    float initialDelay = 0.0f;

    static void Reflect(engine::TypeBuilder<UIMoveAnim>& t);

protected:
    engine::Tween CreateAnimation() override;
};

}  // namespace vexa
