// On a pooled 3D source: the low-pass that dulls the sound with distance, and the range it falls over.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioLowPassFilter;
}

namespace vexa {

class AirAbsorptionFilterHolder : public engine::Component {
public:
    engine::Ref<engine::AudioLowPassFilter> Filter;
    float airAbsorptionMinCutoff = 1000.0f;   // hertz, at and beyond maxDistance
    float airAbsorptionMaxCutoff = 22000.0f;  // hertz, at the listener
    float maxDistance = 5.0f;
};

}  // namespace vexa
