/*
 * Offers easing functions that share one signature and are chosen by number through Get. Most wrap
 * the engine's own easing through Penner, while Linear and Spring are written out here and clamp
 * their progress.
 */
#include "framework/anim/FromToEasing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/tween/Easing.h"

namespace vexa {
namespace {

// Not clamped: a value past 1 carries on along the curve where the curve allows it.
template <engine::Ease E>
float Penner(float start, float end, float value) {
    return start + (end - start) * engine::Easing::Evaluate(E, value);
}

using engine::Ease;
// The position is the index, so reordering changes which easing a stored number selects. Linear
// sits at 21, and LinearIndex has to agree with that.
constexpr std::array<FromToEasingFunction, FromToEasing::Count> kTable = {
    &Penner<Ease::InQuad>,     &Penner<Ease::OutQuad>,     &Penner<Ease::InOutQuad>,  &Penner<Ease::InCubic>,
    &Penner<Ease::OutCubic>,   &Penner<Ease::InOutCubic>,  &Penner<Ease::InQuart>,    &Penner<Ease::OutQuart>,
    &Penner<Ease::InOutQuart>, &Penner<Ease::InQuint>,     &Penner<Ease::OutQuint>,   &Penner<Ease::InOutQuint>,
    &Penner<Ease::InSine>,     &Penner<Ease::OutSine>,     &Penner<Ease::InOutSine>,  &Penner<Ease::InExpo>,
    &Penner<Ease::OutExpo>,    &Penner<Ease::InOutExpo>,   &Penner<Ease::InCirc>,     &Penner<Ease::OutCirc>,
    &Penner<Ease::InOutCirc>,  &FromToEasing::Linear,      &FromToEasing::Spring,     &Penner<Ease::InBounce>,
    &Penner<Ease::OutBounce>,  &Penner<Ease::InOutBounce>, &Penner<Ease::InBack>,     &Penner<Ease::OutBack>,
    &Penner<Ease::InOutBack>,  &Penner<Ease::InElastic>,   &Penner<Ease::OutElastic>, &Penner<Ease::InOutElastic>,
};

}  // namespace

// An index outside the table gives null, so callers must be ready for it.
FromToEasingFunction FromToEasing::Get(int index) {
    if (index < 0 || index >= Count) return nullptr;
    return kTable[static_cast<std::size_t>(index)];
}

float FromToEasing::Linear(float start, float end, float value) {
    return start + (end - start) * std::clamp(value, 0.0f, 1.0f);
}

float FromToEasing::Spring(float start, float end, float value) {
    constexpr float pi = std::numbers::pi_v<float>;
    // Above 1, the power below would have a negative base and give NaN.
    float v = std::clamp(value, 0.0f, 1.0f);
    // Starts at 0 and ends at 1 but overshoots between: 0.5 gives about 1.05.
    v = (std::sin(v * pi * (0.2f + 2.5f * v * v * v)) * std::pow(1.0f - v, 2.2f) + v) * (1.0f + 1.2f * (1.0f - v));
    return start + (end - start) * v;
}

}  // namespace vexa
