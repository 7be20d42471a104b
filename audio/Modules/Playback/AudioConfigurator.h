// Sets a pooled source up from a sound effect (clip, level, pitch, routing, 3D settings, air absorption, reverb) and
// answers whether a sound is near enough to the listener to be worth playing.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace vexa {

class ActiveListenerManager;
class AudioSourcePool;
class SoundEffect;

class AudioConfigurator {
public:
    AudioConfigurator(ActiveListenerManager* listenerManager, AudioSourcePool* pool2D, AudioSourcePool* pool3D);

    // Used for 3D plays of effects without 3D settings.
    float Default3DBlend = 1.0f;
    float Default3DMinDistance = 0.0f;
    float Default3DMaxDistance = 5.0f;
    float Default3DSpread = 180.0f;

    // Routing, priority, the clip at `clipIndex`, pitch (a random one in the effect's range, else its pitch held to
    // -3..3) times `pitchMultiplier`, loop, volume 0 and the listener-pause switch.
    void ConfigureAudioSource(engine::AudioSource* source, const SoundEffect* effect, float pitchMultiplier,
                              int clipIndex) const;
    void ConfigureSpatial(engine::AudioSource* source, const SoundEffect* effect, bool is3D) const;
    void ConfigureAirAbsorption(const SoundEffect* effect, engine::AudioSource* source) const;
    void ConfigureReverb(const SoundEffect* effect, engine::AudioSource* source) const;

    // The low-pass cutoff for a sound at `position`: the effect's highest at the listener, falling linearly to its
    // lowest at the air-absorption range.
    float CalculateCutoffFrequency(const SoundEffect* effect, const engine::Vector3& position) const;
    // The sound's point is `position` when given, else the target's, else the world origin; exactly at the range
    // still passes.
    bool IsSoundWithinMaxDistance(const SoundEffect* effect, const engine::Vector3* position,
                                  const engine::Transform* targetTransform) const;

    // Waits `delay` seconds of real time, then calls `callback` when it is set.
    engine::Routine DelayedCallRoutine(float delay, std::function<void()> callback) const;

private:
    engine::Vector3 ListenerPosition() const;

    ActiveListenerManager* listenerManager_ = nullptr;
    AudioSourcePool* pool2D_ = nullptr;
    AudioSourcePool* pool3D_ = nullptr;
};

}  // namespace vexa
