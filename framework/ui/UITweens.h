// Tweens of interface values the framework's elements animate: a group fader's alpha, a graphic's alpha and a
// rectangle's anchored position. Each is bound to its component, so Tweens::Kill(&component) reaches it and it goes
// once the component is destroyed.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace vexa {

class UITweens {
public:
    static engine::Tween Fade(engine::CanvasGroup& group, float alpha, float duration);
    static engine::Tween Fade(engine::Graphic& graphic, float alpha, float duration);
    static engine::Tween Move(engine::RectTransform& rect, const engine::Vector2& anchoredPosition, float duration);
};

}  // namespace vexa
