/*
 * Lends out audio sources, keeps them on their targets while they sound and takes them back when
 * they finish. GetFreeAudioSource puts each lent source on the followed list or, without a target,
 * on the 2D list. UpdatePositions moves a source to the orphan list once its target is gone or
 * inactive, and UpdatePool checks all three lists for finished sources to release.
 * UpdateAirAbsorption measures from the targets' positions, so it belongs after UpdatePositions.
 * The lists hold references that turn null when an object is destroyed, which is why they are
 * checked at each use.
 */
#include "audio/Modules/Playback/AudioSourcePool.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/DebugAudio.h"
#include "audio/Modules/Core/IAudioPauseManager.h"
#include "audio/Modules/DynamicListener/ActiveListenerManager.h"
#include "audio/Modules/Playback/AirAbsorptionFilterHolder.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace vexa {
namespace {

template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.Get() == item; });
}

// Compares by the resolved pointer, so a null item would match every entry whose object has been
// destroyed.
template <class T>
void Erase(std::vector<engine::Ref<T>>& list, const T* item) {
    std::erase_if(list, [item](const engine::Ref<T>& r) { return r.Get() == item; });
}

// Gives null when there is no Audio instance, for example during start-up or shutdown, so callers
// test the result before registering or unregistering.
IAudioPauseManager* Pauses() {
    Audio* audio = Audio::Instance();
    return audio != nullptr ? audio->PauseManager() : nullptr;
}

}  // namespace

AudioSourcePool::AudioSourcePool(engine::Transform* parent, std::string rootName, int initialSize, bool is3D,
                                 int maximumTotalVoices, ActiveListenerManager* listenerManager)
    : is3D_(is3D),
      maximumTotalVoices_(maximumTotalVoices),
      baseName_(is3D ? "AudioSource3D" : "AudioSource2D"),
      listenerManager_(listenerManager) {
    // All pooled sources become children of this root, which lets Clear remove those still in use
    // by destroying one object.
    sourcesRoot_ = engine::SceneObject::Create(std::move(rootName), parent);
    // The prebuilt sources go straight to the idle list and do not count as voices in use. An
    // initial size of 0 is fine, since sources are also created on demand.
    for (int i = 0; i < initialSize; ++i) {
        engine::AudioSource* source = CreatePooledItem();
        if (source != nullptr) idle_.push_back(source);
    }
}

AudioSourcePool::~AudioSourcePool() = default;

engine::SceneObject* AudioSourcePool::root() const {
    return sourcesRoot_.Get();
}

engine::AudioSource* AudioSourcePool::CreatePooledItem() {
    engine::SceneObject* root = sourcesRoot_.Get();
    // Without a root nothing can be created, so after Clear the pool hands out null instead of
    // stray objects.
    if (root == nullptr) return nullptr;
    engine::SceneObject* object = engine::SceneObject::Create("-_" + baseName_, &root->transform(), false);
    auto* source = object->AddComponent<engine::AudioSource>();
    // Only 3D sources get a low-pass filter and a holder. The filter starts disabled, and
    // ApplyAirAbsorption skips it until something enables it. HolderOf therefore finds nothing in
    // a 2D pool.
    if (is3D_) {
        auto* filter = object->AddComponent<engine::AudioLowPassFilter>();
        filter->SetEnabled(false);
        auto* holder = object->AddComponent<AirAbsorptionFilterHolder>();
        holder->Filter = filter;
        airAbsorptionHolders_.push_back({source, holder});
    }
    ResetSource(source);
    // Registered once at creation, not each time the source is lent, and unregistered in
    // OnDestroyPoolObject.
    if (IAudioPauseManager* pauses = Pauses()) pauses->RegisterAudioSource(source);
    return source;
}

// Every setting a sound may change has to be put back here, or it leaks into the next sound that
// borrows the source. The air absorption filter is not touched; AudioTracker switches it off when
// it untracks the source.
void AudioSourcePool::ResetSource(engine::AudioSource* source) const {
    if (source == nullptr) {
        DebugAudio::LogWarning("Attempted to reset a null AudioSource.");
        return;
    }
    if (source->isPlaying()) source->Stop();
    source->SetClip(nullptr);
    source->SetOutputAudioMixerGroup(nullptr);
    source->bypassEffects = false;
    source->bypassListenerEffects = false;
    source->bypassReverbZones = false;
    source->dopplerLevel = 0.0f;
    source->spread = 0.0f;
    source->priority = 128;
    source->volume = 1.0f;
    source->pitch = 1.0f;
    source->panStereo = 0.0f;
    source->spatialBlend = is3D_ ? 1.0f : 0.0f;
    source->reverbZoneMix = 1.0f;
    source->mute = false;
    source->loop = false;
    source->playOnAwake = false;
    source->ignoreListenerPause = false;
    source->ignoreListenerVolume = false;
    source->minDistance = 1.0f;
    source->maxDistance = 500.0f;
    source->rolloffMode = engine::AudioRolloffMode::Logarithmic;
    source->rolloffCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    // The curve is flat at the blend just set, so it reads spatialBlend and has to come after it:
    // 1 at every distance in a 3D pool, 0 in a 2D pool.
    source->spatialBlendCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, source->spatialBlend);
}

engine::AudioSource* AudioSourcePool::GetFreeAudioSource(const SoundEffect* effect,
                                                         engine::Transform* targetTransform) {
    // Counts lent sources, not existing ones. With a limit of 4 and 4 in use the call is refused
    // even if idle sources remain, and no playing voice is stolen to make room.
    if (inUse_ >= maximumTotalVoices_) {
        DebugAudio::LogWarning("AudioSourcePool: Maximum total voices (" + std::to_string(maximumTotalVoices_) +
                               ") reached. Cannot allocate new AudioSource for '" +
                               (effect != nullptr ? effect->name() : std::string("None")) + "'.");
        return nullptr;
    }
    engine::AudioSource* source = nullptr;
    while (source == nullptr && !idle_.empty()) {
        source = idle_.back().Get();  // an idle source destroyed with its scene is skipped
        idle_.pop_back();
    }
    if (source == nullptr) source = CreatePooledItem();
    if (source == nullptr) return nullptr;
    // OnReturnedToPool switched the object off, so a reused source has to be active again before
    // it can play.
    source->sceneObject().SetActive(true);
    ++inUse_;
    // The target decides the list, not is3D_. A 3D source played at a fixed point has no target
    // and lands on the 2D list, where its end is noticed but it is never moved.
    if (targetTransform != nullptr) {
        positionTrackedSources_.push_back({source, targetTransform});
    } else {
        tracked2DSources_.push_back(source);
    }
    return source;
}

// Call this once per lent source: a second call would lower the voice count again and put the same
// source on the idle list twice, so two sounds could share it.
void AudioSourcePool::ReleaseAudioSource(engine::AudioSource* source) {
    if (source == nullptr) return;
    source->Stop();
    OnReturnedToPool(source);
    if (inUse_ > 0) --inUse_;
    // Keeps the idle list no longer than the voice limit. With a limit of 4 and 4 idle sources, a
    // fifth returned source is destroyed instead of stored.
    if (static_cast<int>(idle_.size()) >= maximumTotalVoices_) {
        OnDestroyPoolObject(source);
        return;
    }
    idle_.push_back(source);
}

void AudioSourcePool::OnReturnedToPool(engine::AudioSource* source) {
    ResetSource(source);
    Forget(source);
    source->sceneObject().SetActive(false);
}

void AudioSourcePool::OnDestroyPoolObject(engine::AudioSource* source) {
    // Unregisters while the source is still valid, then drops its holder entry, and only then
    // destroys the object.
    if (IAudioPauseManager* pauses = Pauses()) pauses->UnregisterAudioSource(source);
    std::erase_if(airAbsorptionHolders_, [source](const Holder& h) { return h.source.Get() == source; });
    engine::Object::Destroy(&source->sceneObject());
}

void AudioSourcePool::Forget(const engine::AudioSource* source) {
    std::erase_if(positionTrackedSources_, [source](const Followed& f) { return f.source.Get() == source; });
    Erase(tracked2DSources_, source);
}

// Marking a source twice moves its time instead of adding an entry, so ShouldRelease finds at most
// one entry per source.
void AudioSourcePool::MarkAsDelayed(engine::AudioSource* source, double scheduledTime) {
    if (source == nullptr) return;
    for (Delayed& d : delayedSources_) {
        if (d.source.Get() == source) {
            d.until = scheduledTime;
            return;
        }
    }
    delayedSources_.push_back({source, scheduledTime});
}

void AudioSourcePool::UpdatePositions() {
    // Lost sources are gathered first because erasing from the followed list inside the loop would
    // invalidate the iteration.
    std::vector<engine::Ref<engine::AudioSource>> lost;
    for (const Followed& f : positionTrackedSources_) {
        engine::AudioSource* source = f.source.Get();
        engine::Transform* target = f.target.Get();
        if (source != nullptr && target != nullptr && target->sceneObject().activeInHierarchy()) {
            source->transform().SetPositionAndRotation(target->position(), target->rotation());
        } else {
            lost.push_back(f.source);
        }
    }
    for (const auto& ref : lost) {
        std::erase_if(positionTrackedSources_, [&ref](const Followed& f) { return f.source == ref; });
        // An orphan keeps sounding at its last position until it ends. It is not followed again,
        // even if its target becomes active later.
        if (ref.Get() != nullptr) orphaned3DSources_.push_back(ref);
    }
}

AirAbsorptionFilterHolder* AudioSourcePool::HolderOf(const engine::AudioSource* source) const {
    if (source == nullptr) return nullptr;
    for (const Holder& h : airAbsorptionHolders_) {
        if (h.source.Get() == source) return h.holder.Get();
    }
    return nullptr;
}

void AudioSourcePool::UpdateAirAbsorption() {
    // Spares the listener lookup when nothing is followed. Orphans and sources without a target
    // are not handled in this pass.
    if (positionTrackedSources_.empty()) return;
    const engine::Vector3 listener =
        listenerManager_ != nullptr ? listenerManager_->GetListenerPosition() : engine::Vector3(0.0f);
    for (const Followed& f : positionTrackedSources_) {
        // The positions pass just put each followed source on its target, so the target's place is the source's.
        engine::Transform* target = f.target.Get();
        engine::AudioSource* source = f.source.Get();
        if (source == nullptr || target == nullptr) continue;
        ApplyAirAbsorption(HolderOf(source), listener, target->position());
    }
}

// Measures from the source's own position, so unlike the pass above it also works for a source
// that follows nothing.
void AudioSourcePool::UpdateAirAbsorptionForSource(engine::AudioSource* source) {
    if (source == nullptr) return;
    const engine::Vector3 listener =
        listenerManager_ != nullptr ? listenerManager_->GetListenerPosition() : engine::Vector3(0.0f);
    ApplyAirAbsorption(HolderOf(source), listener, source->transform().position());
}

void AudioSourcePool::ApplyAirAbsorption(AirAbsorptionFilterHolder* holder, const engine::Vector3& listener,
                                         const engine::Vector3& position) {
    if (holder == nullptr) return;
    engine::AudioLowPassFilter* filter = holder->Filter.Get();
    if (filter == nullptr || !filter->enabled()) return;
    const float distance = glm::distance(listener, position);
    // A range of 0 would divide by zero: everything beyond the listener is then fully dulled.
    const float t = holder->maxDistance > 0.0f ? std::clamp(distance / holder->maxDistance, 0.0f, 1.0f)
                                               : (distance > 0.0f ? 1.0f : 0.0f);
    // Linear blend from the maximum cutoff at the listener to the minimum at full range. With
    // cutoffs of 22000 and 5000 and a range of 50, a distance of 25 gives t = 0.5 and a cutoff of
    // 13500; beyond 50 it stays at 5000.
    filter->cutoffFrequency =
        holder->airAbsorptionMaxCutoff + (holder->airAbsorptionMinCutoff - holder->airAbsorptionMaxCutoff) * t;
}

bool AudioSourcePool::ShouldRelease(engine::AudioSource* source) {
    if (source == nullptr) return true;
    // A loop that looks stopped while the application is out of focus must not be taken for
    // finished, so it is kept until focus returns.
    if (source->loop && !engine::Application::isFocused()) return false;
    for (auto it = delayedSources_.begin(); it != delayedSources_.end(); ++it) {
        if (it->source.Get() != source) continue;
        // A delayed source may not be playing yet, which would look like an ended one. With a time
        // of 12.5 it is held at 12.4; at 12.5 the entry is dropped and isPlaying decides from then
        // on.
        if (engine::Time::realtimeSinceStartup() < it->until) return false;
        delayedSources_.erase(it);
        break;
    }
    return !source->isPlaying();
}

void AudioSourcePool::UpdatePool() {
    // Works on copies in two steps, deciding first and releasing afterwards, because releasing
    // edits the very lists the candidates come from.
    std::vector<engine::Ref<engine::AudioSource>> release;
    std::vector<engine::Ref<engine::AudioSource>> candidates;
    for (const Followed& f : positionTrackedSources_)
        candidates.push_back(f.source);
    candidates.insert(candidates.end(), tracked2DSources_.begin(), tracked2DSources_.end());
    candidates.insert(candidates.end(), orphaned3DSources_.begin(), orphaned3DSources_.end());
    int destroyed = 0;
    for (const auto& ref : candidates) {
        if (ref.Get() == nullptr) {
            // Destroyed while in use (its object went with a scene): its voice is free again.
            ++destroyed;
            continue;
        }
        if (ShouldRelease(ref.Get())) release.push_back(ref);
    }
    if (destroyed > 0) {
        std::erase_if(positionTrackedSources_, [](const Followed& f) { return f.source.IsNull(); });
        std::erase_if(tracked2DSources_, [](const auto& r) { return r.IsNull(); });
        std::erase_if(orphaned3DSources_, [](const auto& r) { return r.IsNull(); });
        std::erase_if(delayedSources_, [](const Delayed& d) { return d.source.IsNull(); });
        std::erase_if(airAbsorptionHolders_, [](const Holder& h) { return h.source.IsNull(); });
        // Destroyed sources never pass through ReleaseAudioSource, so their voices are subtracted
        // here: 5 in use with 2 destroyed leaves 3. The floor of 0 keeps the count from going
        // negative.
        inUse_ = std::max(0, inUse_ - destroyed);
    }
    for (const auto& ref : release) {
        engine::AudioSource* source = ref.Get();
        Forget(source);
        // Forget covers only the followed and 2D lists. An orphan entry left behind would make the
        // next pass release the now idle source a second time.
        Erase(orphaned3DSources_, source);
        ReleaseAudioSource(source);
    }
}

bool AudioSourcePool::IsFollowing(const engine::AudioSource* source) const {
    return std::any_of(positionTrackedSources_.begin(), positionTrackedSources_.end(),
                       [source](const Followed& f) { return f.source.Get() == source; });
}

bool AudioSourcePool::IsOrphaned(const engine::AudioSource* source) const {
    return Holds(orphaned3DSources_, source);
}

void AudioSourcePool::Clear() {
    // OnDestroyPoolObject does not edit the idle list, so it can be walked directly. Sources in
    // use go with the root below.
    for (const auto& ref : idle_) {
        if (engine::AudioSource* source = ref.Get()) OnDestroyPoolObject(source);
    }
    idle_.clear();
    positionTrackedSources_.clear();
    tracked2DSources_.clear();
    orphaned3DSources_.clear();
    delayedSources_.clear();
    airAbsorptionHolders_.clear();
    inUse_ = 0;
    if (engine::SceneObject* root = sourcesRoot_.Get()) engine::Object::Destroy(root);
    // With the reference empty, CreatePooledItem returns null, so a cleared pool cannot be filled
    // again.
    sourcesRoot_.Reset();
}

}  // namespace vexa
