#include "engine/audio/AudioLowPassFilter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kReferenceHz = 5000.0f;
}

float AudioLowPassFilter::HighBandGain(float cutoff) {
    if (std::isnan(cutoff) || cutoff <= 10.0f) return 0.0f;
    if (cutoff >= kOpenCutoff) return 1.0f;
    const float ratio = kReferenceHz / cutoff;
    return std::clamp(1.0f / std::sqrt(1.0f + ratio * ratio), 0.0f, 1.0f);
}

}  // namespace engine
