// The ease curves: maps a tween's normalised time (0..1) to its eased progress, with the Penner formulas.
#pragma once

#include "engine/tween/TweenTypes.h"

namespace engine {

class Easing {
public:
    // What Ease::Unset stands for. A smooth deceleration suits interface fades and moves, which most tweens are.
    static constexpr Ease kDefault = Ease::OutQuad;
    static constexpr float kDefaultOvershoot = 1.70158f;  // Back eases: about a 10 % overshoot
    static constexpr float kDefaultAmplitude = 1.0f;      // Elastic eases
    static constexpr float kDefaultPeriod = 0.3f;         // Elastic eases; InOutElastic uses 1.5 times it

    static Ease Resolve(Ease ease) { return ease == Ease::Unset ? kDefault : ease; }

    // `t` is not clamped: callers keep it within 0..1. Back and Elastic results leave 0..1 on purpose.
    static float Evaluate(Ease ease, float t);
    // `overshootOrAmplitude` drives the Back eases; the Elastic eases read it as their amplitude. NaN stands for
    // the default of the ease's family, a period of 0 or less for the default period.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period);
};

}  // namespace engine
