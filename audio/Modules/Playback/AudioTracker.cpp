/*
 * Records which effect, owner and group each started source belongs to, and cleans up when the
 * source ends. TrackAudioSource writes one entry per source and adds the source to a list per
 * effect and, where present, per owner and poly group; Remove undoes exactly that, so entries and
 * lists stay in step. UpdateTracking polls for sources that ended and sends them through
 * UntrackAudioSource, which removes the entry, raises the event and resets the source. The queries
 * read the lists and return copies, so callers can untrack while walking a result.
 */
#include "audio/Modules/Playback/AudioTracker.h"

#include <algorithm>

#include "audio/Modules/Playback/AirAbsorptionFilterHolder.h"
#include "audio/Modules/Playback/AudioSourcePool.h"
#include "audio/Modules/Playback/ObjectKey.h"
#include "audio/Scriptables/PolyGroup.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"

namespace vexa {
namespace {

// Adding a source that is already listed does nothing, so it is never counted twice. New sources
// go to the end, which keeps the list in tracking order.
void Append(std::vector<engine::Ref<engine::AudioSource>>& list, engine::AudioSource* source) {
    for (const auto& r : list) {
        if (r.Get() == source) return;
    }
    list.push_back(source);
}

template <class K>
void RemoveFrom(std::map<K, std::vector<engine::Ref<engine::AudioSource>>>& lists, const K& key,
                const engine::AudioSource* source) {
    auto it = lists.find(key);
    if (it == lists.end()) return;
    // A destroyed source is matched by its lost reference as well, so no dead entry stays behind.
    std::erase_if(it->second, [source](const auto& r) { return r.Get() == source || r.IsNull(); });
    // Empty lists are erased, so the maps do not grow with every owner that ever played a sound,
    // and ownerCount counts only owners with listed sources.
    if (it->second.empty()) lists.erase(it);
}

}  // namespace

AudioTracker::AudioTracker() = default;
AudioTracker::~AudioTracker() = default;

void AudioTracker::SetPools(const AudioSourcePool* pool2D, const AudioSourcePool* pool3D) {
    pool2D_ = pool2D;
    pool3D_ = pool3D;
}

void AudioTracker::TrackAudioSource(SoundEffect* effect, engine::AudioSource* source, const engine::Object* context,
                                    engine::Transform* owner, float baseVolume, float basePitch) {
    if (effect == nullptr || source == nullptr) return;
    const std::uint64_t key = ObjectKey::Of(source);
    // Creates an empty entry for a new key. Its source is null and cannot equal the argument, so
    // Remove runs only for a source that was already tracked.
    Tracked& entry = tracked_[key];
    // A source tracked again (taken anew before its last untrack) leaves its old lists first.
    if (entry.source.Get() == source) Remove(key, source, entry);
    // Looked up again because Remove erased the map node, which leaves the earlier reference
    // dangling.
    Tracked& fresh = tracked_[key];
    fresh.source = source;
    fresh.effect = effect;
    fresh.effectKey = effect;
    // The group is remembered as it was at the start. If the effect is given another group while
    // the sound plays, Remove still finds the list the source was put in.
    fresh.group = effect->PolyGroup.Get();
    fresh.context = ObjectKey::Of(context);
    fresh.owner = ObjectKey::Of(owner);
    fresh.baseVolume = baseVolume;
    fresh.basePitch = basePitch;
    if (fresh.owner != 0) Append(ownerSources_[fresh.owner], source);
    Append(effectSources_[effect], source);
    if (fresh.group != nullptr) Append(groupSources_[fresh.group], source);
}

// Erases the map entry last, so any reference or iterator to it held by the caller is invalid
// afterwards.
void AudioTracker::Remove(std::uint64_t key, const engine::AudioSource* source, const Tracked& entry) {
    const Tracked copy = entry;
    if (copy.owner != 0) RemoveFrom(ownerSources_, copy.owner, source);
    RemoveFrom(effectSources_, copy.effectKey, source);
    if (copy.group != nullptr) RemoveFrom(groupSources_, copy.group, source);
    tracked_.erase(key);
}

void AudioTracker::UntrackAudioSource(SoundEffect* effect, engine::AudioSource* source) {
    if (effect == nullptr || source == nullptr || !engine::IsAlive(source)) return;
    const std::uint64_t key = ObjectKey::Of(source);
    // The entry leaves the lists before the event is raised, so a handler that calls CountPlaying
    // no longer counts this source.
    if (auto it = tracked_.find(key); it != tracked_.end()) Remove(key, source, it->second);
    OnUntrackAudioSource.Raise(effect);
    ResetTracked(source);
}

// Does not stop the source. Volume is left at 0 here; the pool's ResetSource sets it back to 1
// when the source is released.
void AudioTracker::ResetTracked(engine::AudioSource* source) const {
    AirAbsorptionFilterHolder* holder = nullptr;
    // The source does not say which pool it came from, so both are asked, the 3D pool first. A
    // null pool is skipped, and a source without a holder has no filter to switch off.
    if (pool3D_ != nullptr) holder = pool3D_->HolderOf(source);
    if (holder == nullptr && pool2D_ != nullptr) holder = pool2D_->HolderOf(source);
    if (holder != nullptr) {
        if (engine::AudioLowPassFilter* filter = holder->Filter.Get()) filter->SetEnabled(false);
    }
    source->SetClip(nullptr);
    source->volume = 0.0f;
    source->dopplerLevel = 0.0f;
    source->pitch = 1.0f;
    source->loop = false;
    source->priority = 128;
    source->SetOutputAudioMixerGroup(nullptr);
    source->minDistance = 1.0f;
    source->maxDistance = 500.0f;
    source->rolloffMode = engine::AudioRolloffMode::Logarithmic;
    source->reverbZoneMix = 1.0f;
    source->rolloffCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    source->spatialBlendCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}

void AudioTracker::UpdateTracking() {
    // Iterates over a snapshot of the keys because untracking erases entries and event handlers
    // may change the map as well. That is also why each key is looked up again before use.
    std::vector<std::uint64_t> keys;
    keys.reserve(tracked_.size());
    for (const auto& [key, entry] : tracked_)
        keys.push_back(key);
    for (std::uint64_t key : keys) {
        auto it = tracked_.find(key);
        if (it == tracked_.end()) continue;
        engine::AudioSource* source = it->second.source.Get();
        if (source == nullptr) {
            // Destroyed while tracked: nothing to reset, but its entries must not stay for the session.
            SoundEffect* effect = it->second.effect.Get();
            // The effect was read beforehand because this call erases the entry. A null source
            // makes RemoveFrom drop the dead references from the lists.
            Remove(key, nullptr, it->second);
            if (effect != nullptr) OnUntrackAudioSource.Raise(effect);
            continue;
        }
        // A loop the platform silenced while the game lost focus is kept, as its pool keeps it, so it is whole
        // when focus returns.
        if (source->loop && !engine::Application::isFocused()) continue;
        if (!source->isPlaying()) UntrackAudioSource(it->second.effect.Get(), source);
    }
}

const AudioTracker::Tracked* AudioTracker::Find(const engine::AudioSource* source) const {
    if (source == nullptr) return nullptr;
    auto it = tracked_.find(ObjectKey::Of(source));
    // A key match is not enough: the stored reference must still resolve to this very source,
    // otherwise it counts as untracked.
    return it != tracked_.end() && it->second.source.Get() == source ? &it->second : nullptr;
}

// Destroyed sources are always left out, stopped ones only on request. The raw pointers returned
// are valid only as long as nothing destroys their sources.
std::vector<engine::AudioSource*> AudioTracker::Live(const SourceList& list, bool playingOnly) {
    std::vector<engine::AudioSource*> out;
    for (const auto& r : list) {
        engine::AudioSource* s = r.Get();
        if (s == nullptr) continue;
        if (playingOnly && !s->isPlaying()) continue;
        out.push_back(s);
    }
    return out;
}

std::vector<engine::AudioSource*> AudioTracker::GetSourcesForOwner(const engine::Transform* owner) const {
    auto it = ownerSources_.find(ObjectKey::Of(owner));
    // Includes sources that have stopped but are not untracked yet. A null owner gives an empty
    // result.
    return owner != nullptr && it != ownerSources_.end() ? Live(it->second, false)
                                                         : std::vector<engine::AudioSource*>{};
}

std::vector<engine::AudioSource*> AudioTracker::GetAllAudioSourcesForEffect(const SoundEffect* effect) const {
    auto it = effectSources_.find(effect);
    return it != effectSources_.end() ? Live(it->second, false) : std::vector<engine::AudioSource*>{};
}

std::vector<engine::AudioSource*> AudioTracker::GetAllAudioSourcesForPolyGroup(const PolyGroup* group) const {
    auto it = groupSources_.find(group);
    return group != nullptr && it != groupSources_.end() ? Live(it->second, true) : std::vector<engine::AudioSource*>{};
}

// Counts sources sounding now, so it can be lower than the size of GetAllAudioSourcesForEffect:
// three listed with one stopped gives 2.
int AudioTracker::CountPlaying(const SoundEffect* effect) const {
    auto it = effectSources_.find(effect);
    return it != effectSources_.end() ? static_cast<int>(Live(it->second, true).size()) : 0;
}

int AudioTracker::CountPlaying(const PolyGroup* group) const {
    return static_cast<int>(GetAllAudioSourcesForPolyGroup(group).size());
}

SoundEffect* AudioTracker::GetSoundEffectForSource(const engine::AudioSource* source) const {
    const Tracked* t = Find(source);
    return t != nullptr ? t->effect.Get() : nullptr;
}

std::uint64_t AudioTracker::GetContextForSource(const engine::AudioSource* source) const {
    const Tracked* t = Find(source);
    return t != nullptr ? t->context : 0;
}

float AudioTracker::GetBaseVolume(const engine::AudioSource* source) const {
    const Tracked* t = Find(source);
    // An untracked source gives 1, the neutral factor, so a caller that multiplies by it leaves
    // the volume unchanged. GetBasePitch follows the same rule.
    return t != nullptr ? t->baseVolume : 1.0f;
}

float AudioTracker::GetBasePitch(const engine::AudioSource* source) const {
    const Tracked* t = Find(source);
    return t != nullptr ? t->basePitch : 1.0f;
}

bool AudioTracker::IsTracked(const engine::AudioSource* source) const {
    return Find(source) != nullptr;
}

void AudioTracker::StopAllSourcesOfEffect(SoundEffect* effect) {
    std::vector<engine::AudioSource*> sources = GetAllAudioSourcesForEffect(effect);
    for (auto it = sources.rbegin(); it != sources.rend(); ++it) {
        // Untracking raises an event whose handlers may destroy or stop other sources in this
        // copied list, so each is checked just before use. Sources that are not playing are passed
        // over and stay tracked.
        if (!engine::IsAlive(*it) || !(*it)->isPlaying()) continue;
        (*it)->Stop();
        UntrackAudioSource(effect, *it);
    }
}

}  // namespace vexa
