/*
 * Keeps a set of parameter values and writes them to its mixer by name; names never exposed change
 * nothing.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixerSnapshot::AudioMixerSnapshot(AudioMixer& mixer, std::map<std::string, float> values)
    : mixer_(&mixer), values_(std::move(values)) {}

void AudioMixerSnapshot::TransitionTo(float) {
    for (const auto& [parameter, value] : values_)
        mixer_->SetFloat(parameter, value);
}

}  // namespace engine
