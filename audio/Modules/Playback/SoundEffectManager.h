// The playback engine: turns a play request into a pooled, configured and started source after its gates (pause,
// minimum delay, distance, a free source, concurrency, a clip), and runs the queues, delays and fades behind it.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/Modules/Playback/AudioConfigurator.h"
#include "audio/Modules/Playback/AudioSourcePool.h"
#include "audio/Modules/Playback/AudioTracker.h"
#include "audio/Modules/Playback/DebugManager.h"
#include "audio/Modules/Playback/FadeManager.h"
#include "audio/Modules/Playback/SoundLimiter.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class Object;
class Transform;
}  // namespace engine

namespace vexa {

class ActiveListenerManager;
class SoundEffect;

class SoundEffectManager {
public:
    struct QueuedSoundItem {
        engine::Ref<SoundEffect> Effect;
        float VolumeMultiplier = 1.0f;
        float PitchMultiplier = 1.0f;
        float PlaybackCallDelay = 0.0f;  // seconds of real time
        bool Is3D = false;
        std::optional<engine::Vector3> Position;
        engine::Ref<engine::Transform> TargetTransform;
        bool Following = false;  // a request that follows a target, even one that is missing
        bool ForceIndex = false;
        int ClipIndex = 0;
        engine::Ref<engine::Object> Context;
        engine::Ref<engine::Transform> SoundOwner;
    };

    SoundEffectManager(ActiveListenerManager* listenerManager, engine::Transform* parent, int initial2DPoolSize,
                       int initial3DPoolSize, int maximumTotalVoices);
    ~SoundEffectManager();
    SoundEffectManager(const SoundEffectManager&) = delete;
    SoundEffectManager& operator=(const SoundEffectManager&) = delete;

    bool VisualDebugEnabled = false;
    float Default3DBlend = 1.0f;
    float Default3DMinDistance = 0.0f;
    float Default3DMaxDistance = 5.0f;
    float Default3DSpread = 180.0f;
    // Copies the four 3D defaults into the configurator.
    void ApplyDefaults();

    engine::AudioSource* Play2D(SoundEffect* effect, float volumeMultiplier, bool forceSpecificIndex, int index,
                                const engine::Object* context, engine::Transform* owner, float pitchMultiplier,
                                float playbackCallDelay);
    engine::AudioSource* Play3D(SoundEffect* effect, const engine::Vector3& position, float volumeMultiplier,
                                engine::Transform* owner, bool forceSpecificIndex, int index, float pitchMultiplier,
                                float playbackCallDelay);
    engine::AudioSource* Play3D(SoundEffect* effect, engine::Transform* targetTransform, float volumeMultiplier,
                                engine::Transform* owner, bool forceSpecificIndex, int index, float pitchMultiplier,
                                float playbackCallDelay);

    void StopAllSoundEffects(SoundEffect* effect);
    void FadeOutAndStop(SoundEffect* effect, float durationOverride);
    void FadeoutStopAllOwnerSounds(engine::Transform* owner, float durationOverride);
    void FadeoutStopAllEffectForOwner(SoundEffect* effect, engine::Transform* owner, float durationOverride);
    void MultiplyVolume(SoundEffect* effect, float volumeMultiplier, engine::Transform* owner,
                        const engine::Object* context);
    void MultiplyPitch(SoundEffect* effect, float pitchMultiplier, engine::Transform* owner,
                       const engine::Object* context);
    void ResetPool();

    // The once-a-frame pass after every update: finished sources back to their pools and untracked.
    void UpdatePools();

    // -1 when the effect has no clips or the forced index is outside them.
    int ChooseClipIndex(const SoundEffect* effect, bool forceSpecificIndex, int index);

    AudioSourcePool& pool2D() { return _pool2D; }
    AudioSourcePool& pool3D() { return _pool3D; }
    AudioTracker& tracker() { return _audioTracker; }
    SoundLimiter& limiter() { return _soundLimiter; }
    FadeManager& fades() { return _fadeManager; }
    AudioConfigurator& configurator() { return _audioConfigurator; }
    int queuedCount(const SoundEffect* effect) const;

private:
    struct SoundQueue {
        std::deque<QueuedSoundItem> items;
        bool processing = false;
    };

    engine::AudioSource* Request(QueuedSoundItem item);
    void Enqueue(QueuedSoundItem item);
    engine::Routine QueueRoutine(const SoundEffect* key);
    engine::Routine DelayedPlayRoutine(QueuedSoundItem item);
    engine::Routine StartDelayRoutine(engine::Ref<SoundEffect> effect, engine::Ref<engine::AudioSource> source,
                                      float delay, bool reserved, QueuedSoundItem item, float targetVolume,
                                      float fadeIn);
    engine::AudioSource* PlayAudio(const QueuedSoundItem& item);
    bool StartConfiguredSource(SoundEffect* effect, engine::AudioSource* source, const QueuedSoundItem& item,
                               bool reserved);
    void Register(SoundEffect* effect, engine::AudioSource* source, const QueuedSoundItem& item, float baseVolume,
                  bool reserved);
    void Fail(SoundEffect* effect, engine::AudioSource* source, bool reserved);
    std::vector<engine::AudioSource*> Select(SoundEffect* effect, engine::Transform* owner,
                                             const engine::Object* context) const;

    ActiveListenerManager* _listenerManager = nullptr;
    AudioSourcePool _pool2D;
    AudioSourcePool _pool3D;
    std::map<const SoundEffect*, int> _lastClipIndices;
    AudioConfigurator _audioConfigurator;
    AudioTracker _audioTracker;
    SoundLimiter _soundLimiter;
    FadeManager _fadeManager;
    DebugManager _debugManager;
    // One queue per effect (by identity: two assets that share a name keep their own queues and spacing).
    std::map<const SoundEffect*, SoundQueue> _soundQueues;
    std::shared_ptr<bool> alive_;  // routines outliving the engine see it gone
};

}  // namespace vexa
