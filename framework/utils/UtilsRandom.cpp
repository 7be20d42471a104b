/*
 * Draws random values and reports whether a network is reachable. The draws that are handed a
 * generator take exactly one output from it, so equal seeds repeat equal results; the others go
 * through Random.
 */
#include <cmath>

#include "engine/app/Application.h"
#include "framework/utils/Utils.h"

namespace vexa {

bool Utils::CoinFlip() {
    return Random::Range(0, 2) == 0;
}

bool Utils::HasConnection() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

int Utils::RandomRange(std::mt19937& generator, int min, int max) {
    const std::uint32_t bits = generator() >> 1;
    // In 64 bits: max - min + 1 overflows int for the widest ranges.
    const std::int64_t span = static_cast<std::int64_t>(max) - min + 1;
    if (span <= 0) return min;
    // For 1 to 6 the span is 6, so bits of 13 give 1 + 13 % 6 = 2.
    return static_cast<int>(min + static_cast<std::int64_t>(bits) % span);
}

float Utils::RandomExclusive(std::mt19937& generator) {
    const double r = static_cast<double>(generator()) * (1.0 / 4294967296.0);
    const float f = static_cast<float>(r);
    // The shuffle scales this by a count and needs it strictly below 1.
    return f < 1.0f ? f : std::nextafter(1.0f, 0.0f);
}

engine::Vector2 Utils::RandomPointInAnnulus(float minRadius, float maxRadius) {
    const engine::Vector2 p = Random::insideUnitCircle();
    const float length = glm::length(p);
    // A point almost at the centre has no usable direction; the result is then the origin,
    // whatever the radii.
    const engine::Vector2 direction = length > 1e-5f ? p / length : engine::Vector2(0.0f);
    return direction * Random::Range(minRadius, maxRadius);
}

engine::Vector3 Utils::RandomPointInAnnulusVector3(float minRadius, float maxRadius) {
    const engine::Vector2 p = RandomPointInAnnulus(minRadius, maxRadius);
    return {p.x, 0.0f, p.y};
}

int Utils::WeightedRandomIndex(std::span<const int> weights) {
    // Summed in 64 bits, as int weights together can pass the int range.
    std::int64_t total = 0;
    for (int w : weights)
        total += std::max(w, 0);
    std::int64_t r = Random::RangeInt64(0, total);
    for (size_t i = 0; i < weights.size(); ++i) {
        const std::int64_t w = std::max(weights[i], 0);
        // Weights 2, 0, 3 with r = 2: the first takes 2 off, the second cannot match 0 < 0, the
        // third returns index 2.
        if (r < w) return static_cast<int>(i);
        r -= w;
    }
    return 0;
}

}  // namespace vexa
