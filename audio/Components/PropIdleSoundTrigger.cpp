/*
 * Gives a prop its own audio source, set up from a sound effect, and plays it while the object is
 * enabled. Start builds the source once, plays it and registers it with the pause manager.
 * PlaySource is the shared way to begin, from Start and from later enables, with or without a
 * fade-in. OnDisable ends the sound at once or through a fade-out. The fades are routines that
 * write the source's volume frame by frame and check that it still exists.
 */
#include "audio/Components/PropIdleSoundTrigger.h"

#include <algorithm>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/DebugAudio.h"
#include "audio/Modules/Core/IAudioPauseManager.h"
#include "audio/Modules/Playback/FadeManager.h"
#include "audio/Modules/Playback/SoundRoutineHelper.h"
#include "audio/Scriptables/SoundEffect.h"
#include "audio/Scriptables/SoundSettings3D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/utils/SoundRandom.h"

namespace vexa {

void PropIdleSoundTrigger::Start() {
    SoundEffect* effect = soundToPlay.Get();
    if (effect == nullptr) return;
    // Without clips there is nothing to loop; without 3D settings the defaults of new settings stand in.
    if (effect->clips.empty()) {
        DebugAudio::LogWarning("PropIdleSoundTrigger on " + sceneObject().name() + ": effect " + effect->name() +
                               " has no clips; no idle sound.");
        return;
    }
    // One read-only set of defaults, built on first use and shared by all the props.
    static const SoundSettings3D defaults;
    const SoundSettings3D* settings = effect->soundSettings3D.Get();
    if (settings == nullptr) settings = &defaults;
    engine::AudioSource* source = sceneObject().AddComponent<engine::AudioSource>();
    source->loop = loopSound;
    source->SetOutputAudioMixerGroup(effect->mixerRouting.Get());
    source->spatialBlend = settings->blend;
    source->dopplerLevel = settings->dopplerLevel;
    source->spread = static_cast<float>(settings->spread);
    source->minDistance = settings->minDistance;
    source->rolloffMode = settings->rolloffMode;
    // Only the outer distance is scaled: a maximum of 20 with a multiplier of 2 reaches 40, while
    // the minimum distance stays as authored.
    source->maxDistance = howFarAwayMultiplier * settings->maxDistance;
    source->priority = effect->priority;
    source->pitch = effect->pitch;
    source->volume = effect->volume;
    // Playback is left to PlaySource, which sets the starting volume first.
    source->playOnAwake = false;
    // The clip is picked once, when the source is built; later enables replay the same one.
    source->SetClip(
        effect->clips[static_cast<size_t>(SoundRandom::Range(0, static_cast<int>(effect->clips.size())))].Get());
    _movingAudioSource = source;
    PlaySource();
    if (Audio* audio = Audio::Instance())
        if (IAudioPauseManager* pauses = audio->PauseManager()) pauses->RegisterAudioSource(source);
}

void PropIdleSoundTrigger::PlaySource() {
    engine::AudioSource* source = _movingAudioSource.Get();
    const SoundEffect* effect = soundToPlay.Get();
    if (source == nullptr || effect == nullptr) return;
    if (effect->enableFadeIn) {
        // Silenced before Play, so that nothing is heard at full level ahead of the first fade
        // step.
        source->volume = 0.0f;
        source->Play();
        StartRoutine(FadeIn(source, effect->volume, effect->fadeInDuration));
    } else {
        // Back at the effect's level: a fade-out on the last disable left it at 0.
        source->volume = effect->volume;
        source->Play();
    }
}

void PropIdleSoundTrigger::OnEnable() {
    // On the first enable the source does not exist yet, so nothing happens here and Start plays
    // it whatever playOnEnable says. The flag matters for later enables.
    if (playOnEnable && !_movingAudioSource.IsNull()) PlaySource();
}

void PropIdleSoundTrigger::OnDisable() {
    engine::AudioSource* source = _movingAudioSource.Get();
    const SoundEffect* effect = soundToPlay.Get();
    // A sound that has already finished, such as one that does not loop, needs no stop or fade.
    if (source == nullptr || !source->isPlaying()) return;
    if (effect == nullptr || !effect->enableFadeOut) {
        source->Stop();
        return;
    }
    // On the shared host: this object is going inactive, and its own routines with it.
    SoundRoutineHelper::Instance().StartRoutine(FadeOut(source, effect->fadeOutDuration));
}

// Raises the volume from 0 to the target on unscaled time, so slowed or stopped game time does not
// hold the fade back.
engine::Routine PropIdleSoundTrigger::FadeIn(engine::Ref<engine::AudioSource> source, float target, float duration) {
    float elapsed = 0.0f;
    while (elapsed < duration && !source.IsNull()) {
        elapsed += engine::Time::unscaledDeltaTime();
        // The inner clamp holds a late last frame at the end of the curve; the outer one keeps the
        // eased value within 0 and 1. An eased value of 0.25 with a target of 0.8 sets the volume
        // to 0.2.
        const float e = std::clamp(FadeManager::EaseInOutQuad(std::clamp(elapsed / duration, 0.0f, 1.0f)), 0.0f, 1.0f);
        source->volume = e * target;
        co_await engine::NextFrame{};
    }
    // Sets the exact level at the end. With a duration of 0 or less the loop is skipped, and this
    // is the only step.
    if (engine::AudioSource* s = source.Get()) s->volume = target;
}

engine::Routine PropIdleSoundTrigger::FadeOut(engine::Ref<engine::AudioSource> source, float duration) {
    // Starts from the volume of the moment and not the effect's level, so a disable in the middle
    // of a fade-in makes no jump. From 0.4, an eased value of 0.25 gives 0.3.
    const float start = source.IsNull() ? 0.0f : source->volume;
    float elapsed = 0.0f;
    while (elapsed < duration && !source.IsNull()) {
        elapsed += engine::Time::unscaledDeltaTime();
        const float e = std::clamp(FadeManager::EaseInOutQuad(std::clamp(elapsed / duration, 0.0f, 1.0f)), 0.0f, 1.0f);
        source->volume = start - e * start;
        co_await engine::NextFrame{};
    }
    // The source may have been destroyed during the last wait, so it is looked up once more before
    // it is silenced and stopped.
    if (engine::AudioSource* s = source.Get()) {
        s->volume = 0.0f;
        s->Stop();
    }
}

// The source itself is not listed, since Start creates it at run time.
void PropIdleSoundTrigger::Reflect(engine::TypeBuilder<PropIdleSoundTrigger>& t) {
    t.Field("soundToPlay", &PropIdleSoundTrigger::soundToPlay)
        .Field("loopSound", &PropIdleSoundTrigger::loopSound)
        .Field("playOnEnable", &PropIdleSoundTrigger::playOnEnable)
        .Field("howFarAwayMultiplier", &PropIdleSoundTrigger::howFarAwayMultiplier);
}

namespace {
const engine::TypeRegistrar<PropIdleSoundTrigger> registrar("PropIdleSoundTrigger");
}  // namespace

}  // namespace vexa
