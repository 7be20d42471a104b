// A pool of audio sources for one kind of play (2D or 3D): hands out idle sources up to a voice limit, moves the
// ones that follow a target, and takes back those that finished.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class SceneObject;
class Transform;
}  // namespace engine

namespace vexa {

class ActiveListenerManager;
class AirAbsorptionFilterHolder;
class SoundEffect;

class AudioSourcePool {
public:
    // The listener manager places the listener for air absorption; it may be null (the world origin hears).
    AudioSourcePool(engine::Transform* parent, std::string rootName, int initialSize, bool is3D, int maximumTotalVoices,
                    ActiveListenerManager* listenerManager = nullptr);
    ~AudioSourcePool();
    AudioSourcePool(const AudioSourcePool&) = delete;
    AudioSourcePool& operator=(const AudioSourcePool&) = delete;

    // An idle source (or a new one) while fewer than the voice limit are in use; null at the limit. With a target
    // the source follows it from the next pass on.
    engine::AudioSource* GetFreeAudioSource(const SoundEffect* effect, engine::Transform* targetTransform);
    void ReleaseAudioSource(engine::AudioSource* source);
    // Keeps a source with a delayed start out of the pool until `scheduledTime` (real seconds since start-up).
    void MarkAsDelayed(engine::AudioSource* source, double scheduledTime);

    void UpdatePositions();
    void UpdateAirAbsorption();
    void UpdateAirAbsorptionForSource(engine::AudioSource* source);
    void UpdatePool();
    bool ShouldRelease(engine::AudioSource* source);
    // Destroys every source, idle or in use, and the root.
    void Clear();

    bool is3D() const { return is3D_; }
    int inUseCount() const { return inUse_; }
    int idleCount() const { return static_cast<int>(idle_.size()); }
    engine::SceneObject* root() const;
    AirAbsorptionFilterHolder* HolderOf(const engine::AudioSource* source) const;
    // Dulls the holder's enabled filter with the distance from the listener over its range.
    static void ApplyAirAbsorption(AirAbsorptionFilterHolder* holder, const engine::Vector3& listener,
                                   const engine::Vector3& position);
    bool IsFollowing(const engine::AudioSource* source) const;
    bool IsOrphaned(const engine::AudioSource* source) const;

    // Puts a source back to the pool's neutral settings (stopped, no clip, no routing, default levels).
    void ResetSource(engine::AudioSource* source) const;

private:
    struct Followed {
        engine::Ref<engine::AudioSource> source;
        engine::Ref<engine::Transform> target;
    };
    struct Delayed {
        engine::Ref<engine::AudioSource> source;
        double until = 0.0;
    };
    struct Holder {
        engine::Ref<engine::AudioSource> source;
        engine::Ref<AirAbsorptionFilterHolder> holder;
    };

    engine::AudioSource* CreatePooledItem();
    void OnReturnedToPool(engine::AudioSource* source);
    void OnDestroyPoolObject(engine::AudioSource* source);
    void Forget(const engine::AudioSource* source);

    engine::Ref<engine::SceneObject> sourcesRoot_;
    bool is3D_ = false;
    int maximumTotalVoices_ = 256;
    std::string baseName_;
    ActiveListenerManager* listenerManager_ = nullptr;
    std::vector<engine::Ref<engine::AudioSource>> idle_;
    int inUse_ = 0;
    std::vector<Followed> positionTrackedSources_;
    std::vector<engine::Ref<engine::AudioSource>> tracked2DSources_;
    std::vector<engine::Ref<engine::AudioSource>> orphaned3DSources_;
    std::vector<Delayed> delayedSources_;
    std::vector<Holder> airAbsorptionHolders_;
};

}  // namespace vexa
