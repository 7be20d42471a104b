/*
 * Turns play requests into configured, started and tracked audio sources. Every request becomes
 * one item, which is queued, delayed or played at once; all three ways end in PlayAudio, where the
 * limits are checked, a pooled source is taken and set up, and the start is made. Once started,
 * the source is registered with the tracker, and the later stop, fade, volume and pitch calls find
 * it there. Work that waits runs in routines that can outlive the manager, so each holds a copy of
 * the alive flag and checks it after waiting.
 */
#include "audio/Modules/Playback/SoundEffectManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/DebugAudio.h"
#include "audio/Modules/Core/IAudioPauseManager.h"
#include "audio/Modules/DynamicListener/ActiveListenerManager.h"
#include "audio/Modules/Playback/ObjectKey.h"
#include "audio/Modules/Playback/SoundRoutineHelper.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/utils/SoundRandom.h"

namespace vexa {
namespace {

// What every play request carries, 2D or 3D.
SoundEffectManager::QueuedSoundItem MakeItem(SoundEffect* effect, float volumeMultiplier, float pitchMultiplier,
                                             float playbackCallDelay, bool forceSpecificIndex, int index,
                                             engine::Transform* owner) {
    // Leaves the context, the position and the target unset; each play call fills in what applies
    // to it.
    SoundEffectManager::QueuedSoundItem item;
    item.Effect = effect;
    item.VolumeMultiplier = volumeMultiplier;
    item.PitchMultiplier = pitchMultiplier;
    item.PlaybackCallDelay = playbackCallDelay;
    item.ForceIndex = forceSpecificIndex;
    item.ClipIndex = index;
    item.SoundOwner = owner;
    return item;
}

bool ApproximatelyZero(float value) {
    // For a nonzero value the relative term is always smaller than the value itself, so only 0 and
    // the very tiniest floats pass. A pitch of 0.001 does not count as zero.
    return std::abs(value) < std::max(1e-6f * std::abs(value), std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace

// Both pools receive the full maximumTotalVoices, not a share of it.
SoundEffectManager::SoundEffectManager(ActiveListenerManager* listenerManager, engine::Transform* parent,
                                       int initial2DPoolSize, int initial3DPoolSize, int maximumTotalVoices)
    : _listenerManager(listenerManager),
      _pool2D(parent, "AudioSources2D", initial2DPoolSize, false, maximumTotalVoices, listenerManager),
      _pool3D(parent, "AudioSources3D", initial3DPoolSize, true, maximumTotalVoices, listenerManager),
      _audioConfigurator(listenerManager, &_pool2D, &_pool3D),
      _soundLimiter(_audioTracker),
      _debugManager(listenerManager),
      alive_(std::make_shared<bool>(true)) {
    _audioTracker.SetPools(&_pool2D, &_pool3D);
    ApplyDefaults();
}

SoundEffectManager::~SoundEffectManager() {
    *alive_ = false;
}

// Copies the values, so a later change to the manager's defaults reaches the configurator only
// when this runs again.
void SoundEffectManager::ApplyDefaults() {
    _audioConfigurator.Default3DBlend = Default3DBlend;
    _audioConfigurator.Default3DMinDistance = Default3DMinDistance;
    _audioConfigurator.Default3DMaxDistance = Default3DMaxDistance;
    _audioConfigurator.Default3DSpread = Default3DSpread;
}

engine::AudioSource* SoundEffectManager::Play2D(SoundEffect* effect, float volumeMultiplier, bool forceSpecificIndex,
                                                int index, const engine::Object* context, engine::Transform* owner,
                                                float pitchMultiplier, float playbackCallDelay) {
    QueuedSoundItem item =
        MakeItem(effect, volumeMultiplier, pitchMultiplier, playbackCallDelay, forceSpecificIndex, index, owner);
    // The item stores a non-const reference; here the context is just passed on to the limiter and
    // the tracker.
    item.Context = const_cast<engine::Object*>(context);
    return Request(std::move(item));
}

engine::AudioSource* SoundEffectManager::Play3D(SoundEffect* effect, const engine::Vector3& position,
                                                float volumeMultiplier, engine::Transform* owner,
                                                bool forceSpecificIndex, int index, float pitchMultiplier,
                                                float playbackCallDelay) {
    QueuedSoundItem item =
        MakeItem(effect, volumeMultiplier, pitchMultiplier, playbackCallDelay, forceSpecificIndex, index, owner);
    item.Is3D = true;
    item.Position = position;
    return Request(std::move(item));
}

engine::AudioSource* SoundEffectManager::Play3D(SoundEffect* effect, engine::Transform* targetTransform,
                                                float volumeMultiplier, engine::Transform* owner,
                                                bool forceSpecificIndex, int index, float pitchMultiplier,
                                                float playbackCallDelay) {
    QueuedSoundItem item =
        MakeItem(effect, volumeMultiplier, pitchMultiplier, playbackCallDelay, forceSpecificIndex, index, owner);
    item.Is3D = true;
    item.TargetTransform = targetTransform;
    // Marks the item as meant to follow a target, whether or not TargetTransform still resolves
    // when the item is played.
    item.Following = true;
    return Request(std::move(item));
}

// Returns null for queued and delayed requests too, so null does not tell the caller that the
// sound was refused. Queueing is tested first; a queued item keeps its call delay, which then runs
// after it leaves the queue.
engine::AudioSource* SoundEffectManager::Request(QueuedSoundItem item) {
    SoundEffect* effect = item.Effect.Get();
    if (effect == nullptr) return nullptr;
    if (effect->QueueThisSound) {
        Enqueue(std::move(item));
        return nullptr;
    }
    if (item.PlaybackCallDelay > 0.0f) {
        SoundRoutineHelper::Instance().StartRoutine(DelayedPlayRoutine(std::move(item)));
        return nullptr;
    }
    return PlayAudio(item);
}

// Needs an item whose effect is alive, which Request has checked. When the queue is full the
// oldest requests make room: with a capacity of 3 and 3 waiting, the first is dropped and the new
// one goes last.
void SoundEffectManager::Enqueue(QueuedSoundItem item) {
    const SoundEffect* effect = item.Effect.Get();
    SoundQueue& queue = _soundQueues[effect];
    // A capacity that rounds to nothing still holds the newest request.
    const int capacity = std::max(1, engine::math::RoundToInt(effect->maxQueueSize));
    // A loop, because the effect's capacity may have been lowered since the queue filled.
    while (static_cast<int>(queue.items.size()) >= capacity)
        queue.items.pop_front();
    queue.items.push_back(std::move(item));
    if (!queue.processing) {
        // Set before the start, because a routine's first pass runs at once. Set afterwards, it
        // could overwrite the false of a routine that had already emptied the queue, and the queue
        // would not run again.
        queue.processing = true;
        SoundRoutineHelper::Instance().StartRoutine(QueueRoutine(effect));
    }
}

// Counts waiting items only, not those already handed out to play. Uses find so that asking does
// not create a queue.
int SoundEffectManager::queuedCount(const SoundEffect* effect) const {
    auto it = _soundQueues.find(effect);
    return it != _soundQueues.end() ? static_cast<int>(it->second.items.size()) : 0;
}

// Drains one effect's queue. The key serves only for the lookup and is not dereferenced, since the
// effect may be destroyed while items wait; each item's own reference tells.
engine::Routine SoundEffectManager::QueueRoutine(const SoundEffect* key) {
    const std::shared_ptr<bool> alive = alive_;
    while (true) {
        SoundQueue& queue = _soundQueues[key];
        if (queue.items.empty()) {
            queue.processing = false;
            co_return;
        }
        QueuedSoundItem item = std::move(queue.items.front());
        queue.items.pop_front();
        SoundEffect* effect = item.Effect.Get();
        if (effect == nullptr) continue;
        // Read now, because the item is moved away below.
        const float spacing = effect->minimumTimeBetweenQueuedSoundsOfThisType;
        // A 3D item that has neither a point nor a target to follow has nowhere to sound.
        if (!item.Is3D || item.Position.has_value() || item.Following) {
            // Runs in its own routine, so an item's call delay does not hold up those behind it.
            // The spacing therefore runs from hand-out to hand-out, not from the end of a sound.
            SoundRoutineHelper::Instance().StartRoutine(DelayedPlayRoutine(std::move(item)));
        }
        if (!*alive) co_return;
        // Also waited after the last item, so a request that arrives shortly afterwards still
        // keeps its distance. Three requests at once with a spacing of 0.1 are handed out at about
        // 0, 0.1 and 0.2 seconds.
        co_await engine::WaitSeconds(spacing);
        if (!*alive) co_return;
    }
}

// Takes the item by value, since the caller's copy is gone by the time the wait ends. The limits,
// pause and distance are checked after the delay, against the state at that moment.
engine::Routine SoundEffectManager::DelayedPlayRoutine(QueuedSoundItem item) {
    const std::shared_ptr<bool> alive = alive_;
    if (item.PlaybackCallDelay > 0.0f) co_await engine::WaitRealSeconds(item.PlaybackCallDelay);
    if (!*alive) co_return;
    PlayAudio(item);
}

// Runs the checks that need no source first, then takes a source and reserves a concurrency slot.
// From there on, each failing exit has to give back what it holds.
engine::AudioSource* SoundEffectManager::PlayAudio(const QueuedSoundItem& item) {
    SoundEffect* effect = item.Effect.Get();
    if (effect == nullptr) return nullptr;
    if (Audio* audio = Audio::Instance()) {
        // A request made during a pause is dropped, not kept for later.
        if (IAudioPauseManager* pauses = audio->PauseManager(); pauses != nullptr && pauses->IsPaused()) {
            return nullptr;
        }
    }
    if (!effect->enabled) return nullptr;
    engine::Transform* target = item.TargetTransform.Get();
    // Looping effects skip the minimum delay here and the concurrency limit below.
    if (!effect->loop && !_soundLimiter.CanPlayByMinimumDelay(effect, target, item.Context.Get())) return nullptr;
    if (item.Is3D && !effect->ignoreDistanceCheck) {
        const engine::Vector3* position = item.Position.has_value() ? &*item.Position : nullptr;
        if (!_audioConfigurator.IsSoundWithinMaxDistance(effect, position, target)) return nullptr;
    }
    AudioSourcePool& pool = item.Is3D ? _pool3D : _pool2D;
    engine::AudioSource* source = pool.GetFreeAudioSource(effect, target);
    if (source == nullptr) {
        DebugAudio::LogWarning("AudioSource Pool didn't return a source.");
        return nullptr;
    }
    // Remembers whether a slot is held, so that later steps give one back only if it was taken.
    const bool reserved = !effect->loop;
    if (reserved && !_soundLimiter.CanPlayByConcurrency(effect)) {
        source->Stop();
        // No slot was granted, so only the source is given up; Fail would release a slot that
        // belongs to another start.
        _audioTracker.UntrackAudioSource(effect, source);
        return nullptr;
    }
    const int clipIndex = ChooseClipIndex(effect, item.ForceIndex, item.ClipIndex);
    if (clipIndex < 0) {
        Fail(effect, source, reserved);
        return nullptr;
    }
    // A source with a target got that target from the pool, so the fixed point applies only
    // without one.
    if (item.Position.has_value() && target == nullptr) source->transform().SetPosition(*item.Position);
    // Has to come before the start, which reads the clip and the pitch from the source.
    _audioConfigurator.ConfigureAudioSource(source, effect, item.PitchMultiplier, clipIndex);
    _audioConfigurator.ConfigureSpatial(source, effect, item.Is3D);
    _audioConfigurator.ConfigureAirAbsorption(effect, source);
    _audioConfigurator.ConfigureReverb(effect, source);
    if (!StartConfiguredSource(effect, source, item, reserved)) {
        Fail(effect, source, reserved);
        return nullptr;
    }
    if (VisualDebugEnabled) {
        // The label goes to the item's point, else to the target, else to the listener, as for a
        // 2D sound.
        engine::Vector3 at =
            _listenerManager != nullptr ? _listenerManager->GetListenerPosition() : engine::Vector3(0.0f);
        if (item.Position.has_value()) {
            at = *item.Position;
        } else if (target != nullptr) {
            at = target->position();
        }
        _debugManager.SpawnDebugText(effect->name(), at);
    }
    return source;
}

// Undoes a start that got as far as a source, and its slot if one was reserved.
void SoundEffectManager::Fail(SoundEffect* effect, engine::AudioSource* source, bool reserved) {
    source->Stop();
    _audioTracker.UntrackAudioSource(effect, source);
    if (reserved) _soundLimiter.ReleaseConcurrencySlot(effect);
}

// Returns a negative value when there is nothing to play. A forced index outside the list is
// refused, not clamped, and forced picks do not count as the last clip.
int SoundEffectManager::ChooseClipIndex(const SoundEffect* effect, bool forceSpecificIndex, int index) {
    const int count = static_cast<int>(effect->clips.size());
    if (count == 0) {
        DebugAudio::LogWarning("No clips assigned to sound effect '" + effect->name() + "'.");
        return -1;
    }
    if (forceSpecificIndex) {
        if (index >= 0 && index < count) return index;
        DebugAudio::LogWarning("Invalid clip index " + std::to_string(index) + " for '" + effect->name() + "'.");
        return -1;
    }
    int drawn = SoundRandom::Range(0, count);
    if (effect->mode != SoundEffect::Mode::RandomButNoRepeat || count < 2) return drawn;
    auto it = _lastClipIndices.find(effect);
    const int last = it != _lastClipIndices.end() ? it->second : 0;
    // The limit on redraws keeps the loop finite, so a repeat remains possible but rare: with two
    // equally likely clips, 11 equal draws in a row have a chance of 1 in 2048.
    for (int redraws = 0; drawn == last && redraws < 10; ++redraws)
        drawn = SoundRandom::Range(0, count);
    _lastClipIndices[effect] = drawn;
    return drawn;
}

// Expects a source that is already configured. False means that nothing was started, and the
// caller cleans up.
bool SoundEffectManager::StartConfiguredSource(SoundEffect* effect, engine::AudioSource* source,
                                               const QueuedSoundItem& item, bool reserved) {
    engine::AudioClip* clip = source->clip();
    if (clip == nullptr) {
        DebugAudio::LogWarning("Effect '" + effect->name() + "' has a null clip. Aborting playback.");
        return false;
    }
    // Also guards the division by pitch in the fade-in length below.
    if (ApproximatelyZero(source->pitch)) {
        DebugAudio::LogWarning("Effect '" + effect->name() +
                               "' has pitch=0. Aborting or adjusting pitch to avoid a divide-by-zero error.");
        return false;
    }
    const float targetVolume = effect->volume * item.VolumeMultiplier;
    // Caps the fade at 95% of the real playing time, so it ends before the clip does. A 2 second
    // clip at pitch 2 lasts 1 second, so a 3 second fade becomes 0.95. The absolute value covers
    // negative pitch.
    const float fadeIn = effect->enableFadeIn
                             ? std::min(effect->fadeInDuration, clip->length() / std::abs(source->pitch) * 0.95f)
                             : 0.0f;
    if (effect->playDelayed) {
        const float delay = SoundRandom::Range(effect->playDelayedSlider.x, effect->playDelayedSlider.y);
        source->PlayDelayed(delay);
        AudioSourcePool& pool = item.Is3D ? _pool3D : _pool2D;
        // The pool gets the start as a point on the real-time clock: 12.0 now plus a delay of 0.5
        // gives 12.5.
        pool.MarkAsDelayed(source, engine::Time::realtimeSinceStartup() + delay);
        // Tracking and the release of the slot wait for this routine, so the slot stays reserved
        // during the delay.
        SoundRoutineHelper::Instance().StartRoutine(
            StartDelayRoutine(effect, source, delay, reserved, item, targetVolume, fadeIn));
        return true;
    }
    if (effect->enableFadeIn) {
        // Silenced before Play, so the sound is not heard at an older volume before the fade takes
        // over.
        source->volume = 0.0f;
        source->Play();
        _fadeManager.HandleFadeIn(source, targetVolume, fadeIn);
    } else {
        source->volume = targetVolume;
        source->Play();
    }
    Register(effect, source, item, targetVolume, reserved);
    return true;
}

// Holds the effect and the source as references, because either may be destroyed during the wait.
engine::Routine SoundEffectManager::StartDelayRoutine(engine::Ref<SoundEffect> effect,
                                                      engine::Ref<engine::AudioSource> source, float delay,
                                                      bool reserved, QueuedSoundItem item, float targetVolume,
                                                      float fadeIn) {
    const std::shared_ptr<bool> alive = alive_;
    co_await engine::WaitRealSeconds(delay);
    // Comes before any use of a member, as the manager itself may be gone.
    if (!*alive) co_return;
    engine::AudioSource* s = source.Get();
    SoundEffect* e = effect.Get();
    if (s == nullptr || e == nullptr) {
        // Nothing will play: the start it reserved is given back all the same.
        if (reserved && e != nullptr) _soundLimiter.ReleaseConcurrencySlot(e);
        co_return;
    }
    // The base volume is passed in, not read from the source, so the fade started next does not
    // affect it.
    Register(e, s, item, targetVolume, reserved);
    if (e->enableFadeIn) {
        _fadeManager.HandleFadeIn(s, targetVolume, fadeIn);
    } else {
        s->volume = targetVolume;
    }
}

void SoundEffectManager::Register(SoundEffect* effect, engine::AudioSource* source, const QueuedSoundItem& item,
                                  float baseVolume, bool reserved) {
    // Stores the volume and pitch of the start, which MultiplyVolume and MultiplyPitch later scale
    // from.
    _audioTracker.TrackAudioSource(effect, source, item.Context.Get(), item.SoundOwner.Get(), baseVolume,
                                   source->pitch);
    // From here the source counts as playing, so its reservation would count it twice.
    if (reserved) _soundLimiter.ReleaseConcurrencySlot(effect);
}

// Follows the effect's own setting: a fade over its fade-out duration if enabled, otherwise an
// immediate stop.
void SoundEffectManager::StopAllSoundEffects(SoundEffect* effect) {
    if (effect == nullptr) return;
    if (effect->enableFadeOut) {
        _fadeManager.FadeOutAndStop(effect, _audioTracker.GetAllAudioSourcesForEffect(effect));
        return;
    }
    _audioTracker.StopAllSourcesOfEffect(effect);
}

// Fades even if the effect has fade-out disabled. An override of 0 or less falls back to the
// effect's fade-out duration.
void SoundEffectManager::FadeOutAndStop(SoundEffect* effect, float durationOverride) {
    if (effect == nullptr) {
        DebugAudio::LogWarning("Cannot fade out and stop: Application is not playing or effect is null.");
        return;
    }
    for (engine::AudioSource* source : _audioTracker.GetAllAudioSourcesForEffect(effect)) {
        if (engine::IsAlive(source) && source->isPlaying())
            _fadeManager.HandleFadeOut(effect, source, durationOverride);
    }
}

void SoundEffectManager::FadeoutStopAllOwnerSounds(engine::Transform* owner, float durationOverride) {
    if (owner == nullptr) return;
    for (engine::AudioSource* source : _audioTracker.GetSourcesForOwner(owner)) {
        if (!engine::IsAlive(source) || !source->isPlaying()) continue;
        // An owner can have several effects playing, so each source's own effect is looked up to
        // supply its fade-out duration.
        _fadeManager.HandleFadeOut(_audioTracker.GetSoundEffectForSource(source), source, durationOverride);
    }
}

void SoundEffectManager::FadeoutStopAllEffectForOwner(SoundEffect* effect, engine::Transform* owner,
                                                      float durationOverride) {
    if (owner == nullptr || effect == nullptr) return;
    for (engine::AudioSource* source : _audioTracker.GetSourcesForOwner(owner)) {
        if (!engine::IsAlive(source) || !source->isPlaying()) continue;
        if (_audioTracker.GetSoundEffectForSource(source) != effect) continue;
        _fadeManager.HandleFadeOut(effect, source, durationOverride);
    }
}

// Finds the playing sources of one effect, narrowed by owner and context where given; a null owner
// or context does not filter.
std::vector<engine::AudioSource*> SoundEffectManager::Select(SoundEffect* effect, engine::Transform* owner,
                                                             const engine::Object* context) const {
    std::vector<engine::AudioSource*> sources =
        owner != nullptr ? _audioTracker.GetSourcesForOwner(owner) : _audioTracker.GetAllAudioSourcesForEffect(effect);
    const std::uint64_t contextKey = ObjectKey::Of(context);
    std::erase_if(sources, [&](engine::AudioSource* s) {
        if (!engine::IsAlive(s) || !s->isPlaying()) return true;
        // The owner's list covers all its effects, so it still has to be filtered; the list taken
        // by effect does not.
        if (owner != nullptr && _audioTracker.GetSoundEffectForSource(s) != effect) return true;
        return context != nullptr && _audioTracker.GetContextForSource(s) != contextKey;
    });
    return sources;
}

// Scales the volume stored at the start, not the present one, so calls do not add up: with a base
// of 0.8, a multiplier of 0.5 gives 0.4 however often it is applied.
void SoundEffectManager::MultiplyVolume(SoundEffect* effect, float volumeMultiplier, engine::Transform* owner,
                                        const engine::Object* context) {
    if (effect == nullptr) return;
    for (engine::AudioSource* source : Select(effect, owner, context))
        source->volume = _audioTracker.GetBaseVolume(source) * volumeMultiplier;
}

void SoundEffectManager::MultiplyPitch(SoundEffect* effect, float pitchMultiplier, engine::Transform* owner,
                                       const engine::Object* context) {
    // An infinite or NaN multiplier is ignored, so it never reaches a source's pitch.
    if (effect == nullptr || !std::isfinite(pitchMultiplier)) return;
    for (engine::AudioSource* source : Select(effect, owner, context))
        source->pitch = _audioTracker.GetBasePitch(source) * pitchMultiplier;
}

void SoundEffectManager::ResetPool() {
    _pool2D.Clear();
    _pool3D.Clear();
}

void SoundEffectManager::UpdatePools() {
    _pool2D.UpdatePool();
    // Positions are updated before air absorption, which depends on the distance to the listener
    // and so sees where the sources are now. Tracking comes last, once both pools are up to date.
    _pool3D.UpdatePositions();
    _pool3D.UpdateAirAbsorption();
    _pool3D.UpdatePool();
    _audioTracker.UpdateTracking();
}

}  // namespace vexa
