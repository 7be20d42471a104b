// `FromToFunction`: a from-to timer handing its value (from/to or a curve) to an authored event with a float.
#pragma once

#include "engine/core/AnimationCurve.h"
#include "framework/anim/FromToTimer.h"

namespace vexa {

class FromToFunction : public FromToTimer {
public:
    float Evaluate(float t) const;

    void SendUpdate(float t) override { targetFunc.Invoke(Evaluate(t)); }
    void CompleteStep() override;

    static void Reflect(engine::TypeBuilder<FromToFunction>& t);

private:
    bool useCurve = false;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut();
    float from = 0.0f;
    float to = 0.0f;
    engine::EventList targetFunc;
    vexa::LoopType loopType = vexa::LoopType::Yoyo;
};

}  // namespace vexa
