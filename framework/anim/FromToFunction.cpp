/*
 * Sends a number to the authored listeners on every timer update, including the one sent on
 * enabling during play.
 */
#include "framework/anim/FromToFunction.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace vexa {

float FromToFunction::Evaluate(float t) const {
    // The curve's result is used as it is; from and to play no part then.
    if (useCurve) return curve.Evaluate(t);
    return from + std::clamp(t, 0.0f, 1.0f) * (to - from);
}

void FromToFunction::CompleteStep() {
    FromToTimer::CompleteStep();
    // Loops alternate: from to to, then back; LoopType::Restart leaves reverse alone.
    if (loopType == LoopType::Yoyo) reverse = !reverse;
}

void FromToFunction::Reflect(engine::TypeBuilder<FromToFunction>& t) {
    t.Base<FromToTimer>()
        .Field("useCurve", &FromToFunction::useCurve)
        .Field("curve", &FromToFunction::curve)
        .Field("from", &FromToFunction::from)
        .Field("to", &FromToFunction::to)
        .Field("targetFunc", &FromToFunction::targetFunc)
        .Field("loopType", &FromToFunction::loopType);
}

namespace {
const engine::TypeRegistrar<FromToFunction> registrar("FromToFunction");
}

}  // namespace vexa
