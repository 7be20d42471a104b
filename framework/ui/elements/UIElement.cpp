/*
 * Runs the shared life cycle of a tweened element: enabling calls Setup and then Play, which asks
 * the subclass for a tween through CreateAnimation and applies the common ease, delay and
 * auto-kill settings. A subclass that wants the start and completion events assigns _tween and
 * calls AddCallbacks before returning it.
 */
#include "framework/ui/elements/UIElement.h"

#include "engine/core/Ref.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void UIElement::OnEnable() {
    if (!autoplay) return;
    Setup();
    // Setup has just run, so Play is told not to repeat it.
    Play(false);
}

void UIElement::OnDisable() {
    if (!killOnDisable) return;
    _tween.Kill(false);
    _tween = engine::Tween();
}

void UIElement::Play(bool setup) {
    if (setup) Setup();
    engine::Tween tween = CreateAnimation();
    // An inactive tween means there is nothing to animate; _tween is left as it was.
    if (!tween.IsActive()) return;
    SetEasing(tween);
    tween.SetDelay(delay).SetAutoKill(autokill);
    _tween = tween;
}

engine::Tween& UIElement::SetEasing(engine::Tween& tween) const {
    tween.SetEase(easing);
    if (timescaleIndependant) tween.SetUpdate(true);
    return tween;
}

void UIElement::AddCallbacks() {
    // Works on _tween, not on the tween being returned, so the assignment must come first.
    if (!_tween.IsActive()) return;
    const engine::Ref<UIElement> self(this);
    _tween.OnStart([self] {
        if (UIElement* e = self.Get()) {
            e->_onStartCalls.Invoke();
            e->OnStart.Raise();
        }
    });
    _tween.OnComplete([self] {
        if (UIElement* e = self.Get()) {
            e->OnTweenComplete();
            // The hook may have destroyed this element, so the reference is checked again before
            // its events are used.
            if (self.Get() == nullptr) return;
            e->_onCompleteCalls.Invoke();
            e->OnComplete.Raise();
        }
    });
    _tween.SetTarget(this);
}

void UIElement::Reflect(engine::TypeBuilder<UIElement>& t) {
    t.Field("autokill", &UIElement::autokill)
        .Field("autoplay", &UIElement::autoplay)
        .Field("timescaleIndependant", &UIElement::timescaleIndependant)
        .Field("killOnDisable", &UIElement::killOnDisable)
        .Field("time", &UIElement::time)
        .Field("delay", &UIElement::delay)
        .Field("easing", &UIElement::easing)
        .Field("OnStart", &UIElement::_onStartCalls)
        .Field("OnComplete", &UIElement::_onCompleteCalls);
}

namespace {
const engine::TypeRegistrar<UIElement> registrar("UIElement");
}

}  // namespace vexa
