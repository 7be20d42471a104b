/*
 * Turns a tween's time into eased progress by a switch over the ease. The short Evaluate forwards
 * to the long one with NaN and 0, which select the defaults; the long one resolves Unset, picks
 * the overshoot or amplitude, then computes the curve. Elastic shapes live in helpers, and the
 * other bounces are built from OutBounce.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at height 1. Since n equals d squared, the first reaches 1 at t = 1 /
// d; each later one is centred on its own dip, at 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The phase shift that makes an elastic swing start at zero; an amplitude below 1 cannot reach the end value, so it
// is raised to 1.
float ElasticShift(float& amplitude, float period) {
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        // With amplitude 1 the arcsine is a quarter turn, so the shift is simply period / 4: 0.075
        // for a period of 0.3.
        return period / 4.0f;
    }
    // Chosen so that the amplitude times the sine of the shift's phase is 1, whatever the
    // amplitude.
    return period / (2.0f * kPi) * std::asin(1.0f / amplitude);
}

float InElastic(float t, float a, float p) {
    // At t = 0 the wave still has an envelope of a / 1024, so both ends are returned exactly.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // ElasticShift takes a by reference and may raise it, so it has to run before a is used below.
    const float s = ElasticShift(a, p);
    t -= 1.0f;
    return -(a * std::exp2(10.0f * t) * std::sin((t - s) * 2.0f * kPi / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = ElasticShift(a, p);
    return a * std::exp2(-10.0f * t) * std::sin((t - s) * 2.0f * kPi / p) + 1.0f;
}

float InOutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = ElasticShift(a, p);
    t = t * 2.0f - 1.0f;
    const float wave = std::sin((t - s) * 2.0f * kPi / p);
    // Both halves give 0.5 at the middle, where a * wave is -1, so they join without a jump.
    if (t < 0.0f) return -0.5f * a * std::exp2(10.0f * t) * wave;
    return 0.5f * a * std::exp2(-10.0f * t) * wave + 1.0f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    return Evaluate(ease, t, std::numeric_limits<float>::quiet_NaN(), 0.0f);
}

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    // Unset becomes OutQuad here, before the parameters are chosen, so it gives 0.75 at t = 0.5.
    ease = Resolve(ease);
    const bool elastic = ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
    // NaN rather than 0 marks a missing value, so a Back ease can be given an overshoot of 0,
    // which makes InBack a plain cubic.
    const float s = !std::isnan(overshootOrAmplitude) ? overshootOrAmplitude
                    : elastic                         ? kDefaultAmplitude
                                                      : kDefaultOvershoot;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
        case Ease::InExpo:
            return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            // The clamp keeps a t slightly past 1 from taking the root of a negative number, which
            // would give NaN.
            return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::fmax(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t))) / 2.0f
                            : (std::sqrt(std::fmax(0.0f, 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f))) + 1.0f) / 2.0f;
        case Ease::InElastic:
            return InElastic(t, s, period > 0.0f ? period : kDefaultPeriod);
        case Ease::OutElastic:
            return OutElastic(t, s, period > 0.0f ? period : kDefaultPeriod);
        case Ease::InOutElastic:
            return InOutElastic(t, s, period > 0.0f ? period : kDefaultPeriod * 1.5f);
        case Ease::InBack:
            // The subtracted square pulls the curve below 0 first: with the default s, t = 0.5
            // gives about -0.088.
            return (s + 1.0f) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so s is enlarged to keep the default overshoot
            // near 10 %.
            const float s2 = s * 1.525f;
            if (t < 0.5f) return (2.0f * t) * (2.0f * t) * ((s2 + 1.0f) * 2.0f * t - s2) / 2.0f;
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) / 2.0f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    return t;
}

}  // namespace engine
