// The registry of started sound-effect sources: which effect, context and owner each belongs to and the volume and
// pitch it started with; it forgets a source once it has stopped.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Object;
class Transform;
}  // namespace engine

namespace vexa {

class AudioSourcePool;
class PolyGroup;
class SoundEffect;

class AudioTracker {
public:
    AudioTracker();
    ~AudioTracker();

    // `context` tells apart the sounds of one effect started by different callers; `owner` gathers the sounds
    // that stop together. Either may be null.
    void TrackAudioSource(SoundEffect* effect, engine::AudioSource* source, const engine::Object* context,
                          engine::Transform* owner, float baseVolume, float basePitch);
    // Forgets the source and resets its sound settings; raises OnUntrackAudioSource for any live effect and source,
    // tracked or not.
    void UntrackAudioSource(SoundEffect* effect, engine::AudioSource* source);
    // Untracks every source that stopped, and drops those destroyed while tracked.
    void UpdateTracking();

    // Copies, so a caller may untrack while walking them.
    std::vector<engine::AudioSource*> GetSourcesForOwner(const engine::Transform* owner) const;
    std::vector<engine::AudioSource*> GetAllAudioSourcesForEffect(const SoundEffect* effect) const;
    // Only the group's sources that are playing.
    std::vector<engine::AudioSource*> GetAllAudioSourcesForPolyGroup(const PolyGroup* group) const;
    int CountPlaying(const SoundEffect* effect) const;
    int CountPlaying(const PolyGroup* group) const;

    SoundEffect* GetSoundEffectForSource(const engine::AudioSource* source) const;
    // The context's identity (ObjectKey), 0 when none.
    std::uint64_t GetContextForSource(const engine::AudioSource* source) const;
    float GetBaseVolume(const engine::AudioSource* source) const;
    float GetBasePitch(const engine::AudioSource* source) const;
    bool IsTracked(const engine::AudioSource* source) const;
    int trackedCount() const { return static_cast<int>(tracked_.size()); }
    int ownerCount() const { return static_cast<int>(ownerSources_.size()); }

    // From the most recently tracked to the first: every playing source of the effect is stopped and untracked.
    void StopAllSourcesOfEffect(SoundEffect* effect);

    // The pools the tracker's reset consults for a source's air-absorption filter.
    void SetPools(const AudioSourcePool* pool2D, const AudioSourcePool* pool3D);

    engine::Event<SoundEffect*> OnUntrackAudioSource;

private:
    struct Tracked {
        engine::Ref<engine::AudioSource> source;
        engine::Ref<SoundEffect> effect;
        const SoundEffect* effectKey = nullptr;  // the list it is in, even once the asset is gone
        const PolyGroup* group = nullptr;
        std::uint64_t context = 0;
        std::uint64_t owner = 0;
        float baseVolume = 1.0f;
        float basePitch = 1.0f;
    };
    using SourceList = std::vector<engine::Ref<engine::AudioSource>>;

    const Tracked* Find(const engine::AudioSource* source) const;
    void Remove(std::uint64_t key, const engine::AudioSource* source, const Tracked& entry);
    void ResetTracked(engine::AudioSource* source) const;
    static std::vector<engine::AudioSource*> Live(const SourceList& list, bool playingOnly);

    std::map<std::uint64_t, Tracked> tracked_;  // by the source's ObjectKey
    std::map<const SoundEffect*, SourceList> effectSources_;
    std::map<std::uint64_t, SourceList> ownerSources_;  // by the owner's ObjectKey; dropped when empty
    std::map<const PolyGroup*, SourceList> groupSources_;
    const AudioSourcePool* pool2D_ = nullptr;
    const AudioSourcePool* pool3D_ = nullptr;
};

}  // namespace vexa
