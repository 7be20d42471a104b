/*
 * Holds one group's volume and cutoff and folds them with those of its ancestors by walking
 * parent_ up to the null above the master.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLowPassFilter.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, AudioMixerGroup* parent) : mixer_(&mixer), parent_(parent) {}

void AudioMixerGroup::SetVolumeDb(float db) {
    // The mixer's range: -80 dB is silence, +20 dB the most boost.
    volumeDb_ = std::isnan(db) ? -80.0f : std::clamp(db, -80.0f, 20.0f);
}

void AudioMixerGroup::SetCutoffHz(float hz) {
    cutoffHz_ =
        std::isnan(hz) ? AudioLowPassFilter::kOpenCutoff : std::clamp(hz, 10.0f, AudioLowPassFilter::kOpenCutoff);
}

float AudioMixerGroup::EffectiveGain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* g = this; g != nullptr; g = g->parent_) {
        // Decibels add up as factors multiply: -6 dB under -12 dB is about 0.5 * 0.25, or -18 dB.
        // The floor gives true zero, not 0.0001.
        gain *= g->volumeDb_ <= -80.0f ? 0.0f : std::pow(10.0f, g->volumeDb_ / 20.0f);
    }
    return gain;
}

float AudioMixerGroup::EffectiveCutoff() const {
    float cutoff = AudioLowPassFilter::kOpenCutoff;
    for (const AudioMixerGroup* g = this; g != nullptr; g = g->parent_)
        cutoff = std::min(cutoff, g->cutoffHz_);
    return cutoff;
}

}  // namespace engine
