// Dulls one 3D source with its distance from the listener.
#pragma once

namespace engine {
class AudioSource;
}

namespace vexa {

class IAudioAirAbsorption {
public:
    virtual ~IAudioAirAbsorption() = default;
    virtual void UpdateAirAbsorptionForSource(engine::AudioSource* source) = 0;
};

}  // namespace vexa
