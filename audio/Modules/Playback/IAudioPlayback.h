// `IAudioPlayback`: the sound-effect playback module as the game calls it: one effect in 3D (following a transform
// or at a point) or in 2D. Each call returns the source it used, or null when nothing sounds.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class AudioSource;
class Object;
class Transform;
}  // namespace engine

namespace vexa {

class SoundEffect;

class IAudioPlayback {
public:
    virtual ~IAudioPlayback() = default;

    virtual engine::AudioSource* Play3D(const SoundEffect* effect, engine::Transform* targetTransform,
                                        float volumeMultiplier = 1.0f, engine::Transform* owner = nullptr,
                                        bool forceSpecificIndex = false, int index = 0, float pitchMultiplier = 1.0f,
                                        float playbackCallDelay = 0.0f) = 0;
    virtual engine::AudioSource* Play3D(const SoundEffect* effect, const engine::Vector3& position,
                                        float volumeMultiplier = 1.0f, engine::Transform* owner = nullptr,
                                        bool forceSpecificIndex = false, int index = 0, float pitchMultiplier = 1.0f,
                                        float playbackCallDelay = 0.0f) = 0;
    virtual engine::AudioSource* Play2D(const SoundEffect* effect, float volumeMultiplier = 1.0f,
                                        bool forceSpecificIndex = false, int index = 0,
                                        const engine::Object* context = nullptr, engine::Transform* owner = nullptr,
                                        float pitchMultiplier = 1.0f, float playbackCallDelay = 0.0f) = 0;
};

}  // namespace vexa
