/*
 * Moves a source's volume to a target over time in a routine, with one map entry per fading
 * source. A new fade first cancels the running one, then starts from the volume the source has at
 * that moment, so there is no jump. Each fade has its own id, which keeps an old routine from
 * touching the entry of a newer fade on the same source.
 */
#include "audio/Modules/Playback/FadeManager.h"

#include <algorithm>

#include "audio/Modules/Playback/ObjectKey.h"
#include "audio/Modules/Playback/SoundRoutineHelper.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace vexa {

FadeManager::FadeManager() : alive_(std::make_shared<bool>(true)) {}

FadeManager::~FadeManager() {
    *alive_ = false;
    SoundRoutineHelper* helper = SoundRoutineHelper::Existing();
    if (helper == nullptr) return;
    for (const auto& [key, fade] : fades_)
        helper->StopRoutine(fade.routine);
}

// Two parabolas that meet at t = 0.5: 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives 0.875.
float FadeManager::EaseInOutQuad(float t) {
    return t < 0.5f ? 2.0f * t * t : (4.0f - 2.0f * t) * t - 1.0f;
}

void FadeManager::HandleFadeIn(engine::AudioSource* source, float targetVolume, float fadeInDuration) {
    if (!engine::IsAlive(source)) return;
    CancelActiveFade(source);
    Start(source, targetVolume, fadeInDuration, nullptr);
}

void FadeManager::HandleFadeOut(const SoundEffect* effect, engine::AudioSource* source, float durationOverride) {
    if (!engine::IsAlive(source)) return;
    float duration = durationOverride;
    // Without an override or an effect the duration is 0, and the source then stops within this
    // call.
    if (duration <= 0.0f) duration = effect != nullptr ? effect->fadeOutDuration : 0.0f;
    CancelActiveFade(source);
    Start(source, 0.0f, duration, [](engine::AudioSource& s) {
        s.volume = 0.0f;
        s.Stop();
    });
}

void FadeManager::FadeOutAndStop(const SoundEffect* effect, const std::vector<engine::AudioSource*>& sources) {
    // Holds the sources as refs, so one destroyed while an earlier one is handled reads as null
    // and is skipped.
    std::vector<engine::Ref<engine::AudioSource>> refs(sources.begin(), sources.end());
    for (const auto& ref : refs) {
        engine::AudioSource* source = ref.Get();
        if (source != nullptr && source->isPlaying()) HandleFadeOut(effect, source, 0.0f);
    }
}

void FadeManager::CancelActiveFade(engine::AudioSource* source) {
    auto it = fades_.find(ObjectKey::Of(source));
    if (source == nullptr || it == fades_.end()) return;
    // The handle is copied out first because erasing the entry destroys it.
    const engine::RoutineHandle routine = it->second.routine;
    fades_.erase(it);
    if (SoundRoutineHelper* helper = SoundRoutineHelper::Existing()) helper->StopRoutine(routine);
}

bool FadeManager::IsFading(const engine::AudioSource* source) const {
    return source != nullptr && fades_.contains(ObjectKey::Of(source));
}

void FadeManager::Start(engine::AudioSource* source, float target, float duration, Completion completion) {
    const std::uint64_t key = ObjectKey::Of(source);
    const std::uint64_t id = ++nextId_;
    // Remembered before the start, whose first pass runs at once and may already end the fade.
    fades_[key] = Active{id, {}};
    const engine::RoutineHandle routine = SoundRoutineHelper::Instance().StartRoutine(
        FadeRoutine(source, key, id, source->volume, target, duration, std::move(completion)));
    // Looks the entry up again, as the first pass may have erased it; the id check keeps the
    // handle from going to another fade.
    auto it = fades_.find(key);
    if (it != fades_.end() && it->second.id == id) it->second.routine = routine;
}

void FadeManager::Forget(std::uint64_t key, std::uint64_t id) {
    auto it = fades_.find(key);
    if (it != fades_.end() && it->second.id == id) fades_.erase(it);
}

engine::Routine FadeManager::FadeRoutine(engine::Ref<engine::AudioSource> source, std::uint64_t key, std::uint64_t id,
                                         float startVolume, float targetVolume, float duration, Completion completion) {
    const std::shared_ptr<bool> alive = alive_;
    // Sets the target at once, which also keeps a duration of 0 out of the division below.
    if (duration <= 0.0001f) {
        if (engine::AudioSource* s = source.Get()) {
            s->volume = targetVolume;
            if (completion) completion(*s);
        }
        Forget(key, id);
        co_return;
    }
    float elapsed = 0.0f;
    while (elapsed < duration && !source.IsNull()) {
        elapsed += engine::Time::unscaledDeltaTime();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // From volume 0 to 0.8 over 1 second, at 0.25 seconds the eased value is 0.125 and the
        // volume 0.1.
        source->volume = startVolume + std::clamp(EaseInOutQuad(t), 0.0f, 1.0f) * (targetVolume - startVolume);
        co_await engine::NextFrame{};
        // The manager may have been destroyed during the wait, so the routine checks its own copy
        // of the flag before it touches a member again.
        if (!*alive) co_return;
    }
    engine::AudioSource* s = source.Get();
    if (s == nullptr) co_return;
    // Sets the exact target, which the interpolation can miss by a rounding error.
    s->volume = targetVolume;
    if (completion) completion(*s);
    Forget(key, id);
}

}  // namespace vexa
