// Fades of interface values the framework's elements animate: a group fader's alpha and a graphic's alpha. Each is
// bound to its component, so Tweens::Kill(&component) reaches it and it goes once the component is destroyed.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace vexa {

class UITweens {
public:
    static engine::Tween Fade(engine::CanvasGroup& group, float alpha, float duration);
    static engine::Tween Fade(engine::Graphic& graphic, float alpha, float duration);
};

}  // namespace vexa
