// An endless breathing scale that draws the eye to a button; back at its initial scale when stopped.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenTypes.h"
#include "framework/ui/buttons/UIButtonAnimation.h"

namespace vexa {

class YoYoUIButton : public UIButtonAnimation {
public:
    float amount = 1.05f;
    float time = 0.4f;
    bool relative = false;
    bool playOnEnable = true;
    bool playing = false;
    float delay = 0.0f;
    engine::Ease ease = engine::Ease::InOutSine;
    bool timeIndependant = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Play() override;
    void Stop();
    void SetInitialScaleAndPlay(const engine::Vector3& scale);
    const engine::Vector3& initialScale() const { return _initialScale; }

    static void Reflect(engine::TypeBuilder<YoYoUIButton>& t);

private:
    engine::Vector3 _initialScale{1.0f};
};

}  // namespace vexa
