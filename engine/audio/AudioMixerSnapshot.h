// A named set of exposed-parameter values of one mixer, applied together.
#pragma once

#include <map>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class AudioMixer;

class AudioMixerSnapshot : public Object {
public:
    AudioMixerSnapshot(AudioMixer& mixer, std::map<std::string, float> values);

    AudioMixer& audioMixer() const { return *mixer_; }
    const std::map<std::string, float>& values() const { return values_; }
    // Sets every value at once: the game only snaps to snapshots, and tweens parameters itself when it fades.
    void TransitionTo(float timeToReach);

private:
    AudioMixer* mixer_;
    std::map<std::string, float> values_;
};

}  // namespace engine
