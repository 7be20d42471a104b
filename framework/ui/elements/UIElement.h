// Base of the entrance animations designers put on interface elements: by default each enable sets the element to
// its start state and plays one tween, in unscaled time; disabling it kills the tween.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace vexa {

class UIElement : public engine::Component {
public:
    bool autokill = true;
    bool autoplay = true;
    bool timescaleIndependant = true;
    bool killOnDisable = true;
    float time = 0.25f;
    float delay = 0.0f;
    // Unset means the tweening library's default ease.
    engine::Ease easing = engine::Ease::InOutSine;
    // For listeners in code; the authored calls of the same names run first.
    engine::Event<> OnStart;
    engine::Event<> OnComplete;

    void OnEnable() override;
    void OnDisable() override;

    void Play(bool setup = false);
    engine::Tween& SetEasing(engine::Tween& tween) const;
    // Raises OnStart and OnComplete from the current tween and binds it to the element.
    void AddCallbacks();
    const engine::Tween& tween() const { return _tween; }

    static void Reflect(engine::TypeBuilder<UIElement>& t);

protected:
    virtual engine::Tween CreateAnimation() { return {}; }
    // Puts the element in its start state.
    virtual void Setup() {}
    // Runs when the tween completes, before OnComplete is raised.
    virtual void OnTweenComplete() {}

    engine::Tween _tween;

private:
    engine::EventList _onStartCalls;
    engine::EventList _onCompleteCalls;
};

}  // namespace vexa
