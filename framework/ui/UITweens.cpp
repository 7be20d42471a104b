/*
 * Builds tweens that drive a component's value through a getter and setter pair, so the caller
 * gives only the end value and the duration. The three functions share one pattern: the lambdas
 * capture an engine::Ref and not the caller's reference, because the tween goes on running after
 * the function has returned.
 */
#include "framework/ui/UITweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace vexa {

engine::Tween UITweens::Fade(engine::CanvasGroup& group, float alpha, float duration) {
    const engine::Ref<engine::CanvasGroup> g(group);
    // The start is whatever the getter reads, not a parameter: a fade to 1 on a group at 0.4
    // covers only the remaining 0.6.
    return engine::Tweens::To([g] { return g.Get() != nullptr ? g.Get()->alpha() : 0.0f; },
                              [g](float a) {
                                  if (engine::CanvasGroup* target = g.Get()) target->SetAlpha(a);
                              },
                              alpha, duration)
        .SetTarget(&group);
}

engine::Tween UITweens::Fade(engine::Graphic& graphic, float alpha, float duration) {
    const engine::Ref<engine::Graphic> g(graphic);
    return engine::Tweens::To([g] { return g.Get() != nullptr ? g.Get()->alpha() : 0.0f; },
                              [g](float a) {
                                  if (engine::Graphic* target = g.Get()) target->SetAlpha(a);
                              },
                              alpha, duration)
        .SetTarget(&graphic);
}

engine::Tween UITweens::Move(engine::RectTransform& rect, const engine::Vector2& anchoredPosition, float duration) {
    const engine::Ref<engine::RectTransform> r(rect);
    return engine::Tweens::To([r] { return r.Get() != nullptr ? r.Get()->anchoredPosition() : engine::Vector2(0.0f); },
                              [r](const engine::Vector2& v) {
                                  // Once the rectangle is gone this step does nothing.
                                  if (engine::RectTransform* target = r.Get()) target->SetAnchoredPosition(v);
                              },
                              anchoredPosition, duration)
        .SetTarget(&rect);
}

}  // namespace vexa
