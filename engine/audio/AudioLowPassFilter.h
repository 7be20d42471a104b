// A low-pass on the sources of its object: sounds above the cutoff are muffled.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class AudioLowPassFilter : public Component {
public:
    static constexpr float kOpenCutoff = 22000.0f;  // at or above this the filter lets everything through

    float cutoffFrequency = 5000.0f;  // hertz
    float lowpassResonanceQ = 1.0f;   // kept for content; the output's filter has no resonance

    // The output's high-band gain for a cutoff: a first-order roll-off read at the filter's 5 kHz reference.
    static float HighBandGain(float cutoff);

    static void Reflect(TypeBuilder<AudioLowPassFilter>& t);
};

}  // namespace engine
