// What game code asks of sound-effect playback: play in 2D, at a point or following a transform; stop, fade and
// rescale what plays; where the listener is.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class AudioSource;
class Object;
class Transform;
}  // namespace engine

namespace vexa {

class SoundEffect;

// A pure interface, so that sound definitions can ask for playback without depending on the module
// that carries it out. SoundEffect's static helpers reach both Play3D overloads, Play2D and two of
// the fading stops through it. Default arguments follow the static type of the call, so an
// override that gives other defaults would behave differently when called through its own type.
class IAudioPlayback {
public:
    virtual ~IAudioPlayback() = default;

    virtual void Init() = 0;
    // The started source when the request ran to its end at once; null when refused, queued or delayed.
    virtual engine::AudioSource* Play2D(SoundEffect* effect, float volumeMultiplier = 1.0f,
                                        bool forceSpecificIndex = false, int index = 0,
                                        const engine::Object* context = nullptr, engine::Transform* owner = nullptr,
                                        float pitchMultiplier = 1.0f, float playbackCallDelay = 0.0f) = 0;
    // `owner` comes right after the volume here, but after `context` in Play2D, so positional
    // arguments do not carry over from one to the other.
    virtual engine::AudioSource* Play3D(SoundEffect* effect, const engine::Vector3& position,
                                        float volumeMultiplier = 1.0f, engine::Transform* owner = nullptr,
                                        bool forceSpecificIndex = false, int index = 0, float pitchMultiplier = 1.0f,
                                        float playbackCallDelay = 0.0f) = 0;
    // The type of the second argument picks the overload: a transform is followed, a position
    // stays fixed.
    virtual engine::AudioSource* Play3D(SoundEffect* effect, engine::Transform* targetTransform,
                                        float volumeMultiplier = 1.0f, engine::Transform* owner = nullptr,
                                        bool forceSpecificIndex = false, int index = 0, float pitchMultiplier = 1.0f,
                                        float playbackCallDelay = 0.0f) = 0;
    virtual void StopAllSoundEffects(SoundEffect* effect) = 0;
    // The 0.05 default applies only to callers that leave the duration out; SoundEffect::Stop
    // passes its own value, which is 0 by default.
    virtual void FadeOutAndStop(SoundEffect* effect, float durationOverride = 0.05f) = 0;
    virtual void FadeoutStopAllOwnerSounds(engine::Transform* owner, float durationOverride = 0.05f) = 0;
    // SoundEffect::Stop uses this call when it is given an owner, and FadeOutAndStop when it is
    // not.
    virtual void FadeoutStopAllEffectForOwner(SoundEffect* effect, engine::Transform* owner,
                                              float durationOverride = 0.05f) = 0;
    virtual void ResetPool() = 0;
    virtual engine::Vector3 GetListenerPosition() = 0;
    virtual engine::Transform* GetListenerTransform() = 0;
    virtual bool VisualDebug() const = 0;
    virtual void SetVisualDebug(bool enabled) = 0;
    virtual bool ResetAfterAd() const = 0;
    virtual void SetResetAfterAd(bool reset) = 0;
    // `owner` precedes `context` here, the reverse of Play2D, and both default to null.
    virtual void MultiplyVolume(SoundEffect* effect, float volumeMultiplier, engine::Transform* owner = nullptr,
                                const engine::Object* context = nullptr) = 0;
    virtual void MultiplyPitch(SoundEffect* effect, float pitchMultiplier, engine::Transform* owner = nullptr,
                               const engine::Object* context = nullptr) = 0;
};

}  // namespace vexa
