// A bus of a mixer: the sources routed to it take its volume and low-pass, and those of every group above it.
#pragma once

#include "engine/core/Object.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup : public Object {
public:
    AudioMixerGroup(AudioMixer& mixer, AudioMixerGroup* parent);

    AudioMixer& audioMixer() const { return *mixer_; }
    AudioMixerGroup* parent() const { return parent_; }

    float volumeDb() const { return volumeDb_; }
    void SetVolumeDb(float db);
    float cutoffHz() const { return cutoffHz_; }
    void SetCutoffHz(float hz);

    // Linear gain of this group and its parents together.
    float EffectiveGain() const;
    // The lowest cutoff on the way to the master group.
    float EffectiveCutoff() const;

private:
    AudioMixer* mixer_;
    AudioMixerGroup* parent_;
    float volumeDb_ = 0.0f;
    float cutoffHz_ = 22000.0f;
};

}  // namespace engine
