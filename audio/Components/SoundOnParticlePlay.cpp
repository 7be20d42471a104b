/*
 * Polls a particle system every frame and turns changes in its state into sounds. Update compares
 * the system's time and playing state with the values kept from the frame before, so a sound
 * starts on a change and not on each frame. Awake sets the starting values, and OnDisable fades
 * out what may still be heard.
 */
#include "audio/Components/SoundOnParticlePlay.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Scriptables/IAudioPlayback.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

SoundOnParticlePlay::SoundOnParticlePlay() = default;
SoundOnParticlePlay::~SoundOnParticlePlay() = default;

void SoundOnParticlePlay::Play(SoundEffect* effect) {
    IAudioPlayback* playback = Audio::CurrentPlayback();
    if (playback == nullptr || effect == nullptr) return;
    if (is3D) {
        playback->Play3D(effect, &transform());
    } else {
        playback->Play2D(effect, 1.0f, false, 0, this);
    }
}

void SoundOnParticlePlay::Stop(SoundEffect* effect) {
    // The flag governs just this stop; OnDisable has a flag of its own.
    if (!stopPlaySoundOnStop || effect == nullptr) return;
    if (IAudioPlayback* playback = Audio::CurrentPlayback()) playback->FadeOutAndStop(effect, 0.0f);
}

void SoundOnParticlePlay::Awake() {
    // Seeding with the current time keeps the first Update from taking an effect already under way
    // for a wrap.
    if (const engine::ParticleSystem* particles = particleSystem.Get()) previousTime = particles->time();
    loopCounter = 0;
    lastLoopSoundPlayed = 0;
}

void SoundOnParticlePlay::Update() {
    const engine::ParticleSystem* particles = particleSystem.Get();
    if (particles == nullptr) return;
    if (particles->main.loop) {
        const float t = particles->time();
        // Time running backwards means the loop started over: from 1.9 to 0.1 the counter goes
        // from 0 to 1, differs from lastLoopSoundPlayed, and the sound plays once. The first pass
        // has no wrap and so no loop sound.
        if (t < previousTime) ++loopCounter;
        previousTime = t;
        if (loopCounter != lastLoopSoundPlayed) {
            Play(onEachLoopStartSound.Get());
            lastLoopSoundPlayed = loopCounter;
        }
    }
    // isPlaying holds the state last acted on. It starts false, so an effect that is already
    // playing gets its play sound on the first Update.
    if (particles->isPlaying() && !isPlaying) {
        isPlaying = true;
        Play(onPlaySound.Get());
    } else if (!particles->isPlaying() && isPlaying) {
        isPlaying = false;
        // Stopping first matters when both fields hold the same effect: the other order would cut
        // the stop sound.
        Stop(onPlaySound.Get());
        Play(onStopSound.Get());
    }
}

void SoundOnParticlePlay::OnDisable() {
    if (!stopPlaySoundOnDisable) return;
    IAudioPlayback* playback = Audio::CurrentPlayback();
    if (playback == nullptr) return;
    // A half-second fade here, where Stop cuts with a fade of zero.
    if (SoundEffect* effect = onPlaySound.Get()) playback->FadeOutAndStop(effect, 0.5f);
    if (SoundEffect* effect = onEachLoopStartSound.Get()) playback->FadeOutAndStop(effect, 0.5f);
}

void SoundOnParticlePlay::Reflect(engine::TypeBuilder<SoundOnParticlePlay>& t) {
    t.Field("particleSystem", &SoundOnParticlePlay::particleSystem)
        .Field("onPlaySound", &SoundOnParticlePlay::onPlaySound)
        .Field("onStopSound", &SoundOnParticlePlay::onStopSound)
        .Field("onEachLoopStartSound", &SoundOnParticlePlay::onEachLoopStartSound)
        .Field("is3D", &SoundOnParticlePlay::is3D)
        .Field("stopPlaySoundOnStop", &SoundOnParticlePlay::stopPlaySoundOnStop)
        .Field("stopPlaySoundOnDisable", &SoundOnParticlePlay::stopPlaySoundOnDisable);
}

namespace {
const engine::TypeRegistrar<SoundOnParticlePlay> registrar("SoundOnParticlePlay");
}  // namespace

}  // namespace vexa
