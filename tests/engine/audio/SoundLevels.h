// Levels of rendered or recorded sound, for tests that check what a listener would hear: the loudness of a stretch
// and how strongly one frequency sounds in it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace vexa::test {

struct SoundLevels {
    const std::vector<float>& interleaved;
    int channels = 2;
    int rate = 48000;

    std::int64_t frames() const { return static_cast<std::int64_t>(interleaved.size()) / channels; }
    std::int64_t FrameAt(double seconds) const {
        return std::clamp<std::int64_t>(std::llround(seconds * rate), 0, frames());
    }
    // The channels' mean of frame `f`.
    float Mono(std::int64_t f) const {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c)
            sum += interleaved[static_cast<size_t>(f * channels + c)];
        return sum / static_cast<float>(channels);
    }
    // Root mean square over [from, to) seconds, every channel.
    double Rms(double from, double to) const {
        const std::int64_t a = FrameAt(from), b = FrameAt(to);
        double sum = 0.0;
        for (std::int64_t i = a * channels; i < b * channels; ++i)
            sum += static_cast<double>(interleaved[static_cast<size_t>(i)]) * interleaved[static_cast<size_t>(i)];
        return b > a ? std::sqrt(sum / static_cast<double>((b - a) * channels)) : 0.0;
    }
    double Peak(double from, double to) const {
        const std::int64_t a = FrameAt(from), b = FrameAt(to);
        float peak = 0.0f;
        for (std::int64_t i = a * channels; i < b * channels; ++i)
            peak = std::max(peak, std::abs(interleaved[static_cast<size_t>(i)]));
        return peak;
    }
    // The amplitude a sine of `hz` would need to give the mono mix's strength at `hz` over [from, to) seconds
    // (Goertzel under a Hann window, so a strong tone nearby leaks little into it).
    double Tone(double hz, double from, double to) const {
        const std::int64_t a = FrameAt(from), b = FrameAt(to);
        const std::int64_t n = b - a;
        if (n < 2) return 0.0;
        const double w = 2.0 * std::numbers::pi * hz / rate;
        const double coefficient = 2.0 * std::cos(w);
        double s1 = 0.0, s2 = 0.0;
        for (std::int64_t i = 0; i < n; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / (n - 1));
            const double s = hann * Mono(a + i) + coefficient * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
        // A Hann window keeps half of a sine's sum, and the transform of a sine is half its amplitude times n.
        return 4.0 * std::sqrt(std::max(0.0, power)) / static_cast<double>(n);
    }
};

}  // namespace vexa::test
