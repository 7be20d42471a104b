// One edge-of-screen pointer: an icon in a group fader that eases towards the alpha it is given.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace vexa {

class UIPointer : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> icon;

    // The icon image is shown only with a sprite.
    void UpdateIcon(engine::Sprite* sprite);
    // A step of the frame's share towards `targetAlpha` (six times the frame time, at most all of the way).
    void UpdateAlphaLerped(float targetAlpha);

    static void Reflect(engine::TypeBuilder<UIPointer>& t);
};

}  // namespace vexa
