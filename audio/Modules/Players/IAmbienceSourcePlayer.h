// What game code asks of the looping ambience bed: stop it, or crossfade to the bed of a key.
#pragma once

#include <string>

namespace vexa {

class IAmbienceSourcePlayer {
public:
    virtual ~IAmbienceSourcePlayer() = default;
    virtual void StopAmbience() = 0;
    virtual void ApplyAmbience(const std::string& state, float customFadeOutDuration = 1.0f,
                               float customFadeInDuration = 1.0f, float optionalDelay = 0.1f) = 0;
};

}  // namespace vexa
