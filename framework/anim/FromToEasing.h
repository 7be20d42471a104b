// `FromToEasing`: the from-to components' easing index (0 InQuad .. 31 InOutElastic, in that fixed order) mapped to
// functions of (start, end, value). The Penner curves are the tween module's; Linear and Spring are their own.
#pragma once

namespace vexa {

using FromToEasingFunction = float (*)(float start, float end, float value);

class FromToEasing {
public:
    static constexpr int LinearIndex = 21;
    static constexpr int Count = 32;

    // Null for an index outside 0..31 (the timer then falls back to Linear).
    static FromToEasingFunction Get(int index);

    // `value` clamped to 0..1.
    static float Linear(float start, float end, float value);
    // An overshooting settle; `value` clamped to 0..1.
    static float Spring(float start, float end, float value);
};

}  // namespace vexa
