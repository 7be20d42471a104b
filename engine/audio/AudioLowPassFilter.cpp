/*
 * Converts a cutoff in hertz into a gain from 0 to 1 for the high band.
 */
#include "engine/audio/AudioLowPassFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeRegistrar.h"

namespace engine {
namespace {
constexpr float kReferenceHz = 5000.0f;
const TypeRegistrar<AudioLowPassFilter> registrar("AudioLowPassFilter");
}  // namespace

void AudioLowPassFilter::Reflect(TypeBuilder<AudioLowPassFilter>& t) {
    t.Field("cutoffFrequency", &AudioLowPassFilter::cutoffFrequency)
        .Field("lowpassResonanceQ", &AudioLowPassFilter::lowpassResonanceQ);
}

float AudioLowPassFilter::HighBandGain(float cutoff) {
    if (std::isnan(cutoff) || cutoff <= 10.0f) return 0.0f;
    if (cutoff >= kOpenCutoff) return 1.0f;
    // A cutoff of 5000 gives ratio 1 and gain 0.71; 1000 gives ratio 5 and gain 0.2. The early
    // returns keep zero, negative and NaN cutoffs out of the division.
    const float ratio = kReferenceHz / cutoff;
    return std::clamp(1.0f / std::sqrt(1.0f + ratio * ratio), 0.0f, 1.0f);
}

}  // namespace engine
