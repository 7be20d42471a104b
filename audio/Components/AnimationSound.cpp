/*
 * Plays sound effects through the current audio playback, given either the effect itself or a key
 * looked up in AnimSoundPair. Every call passes this component's transform along, and FadeOutSfx
 * names the same transform as the owner whose effects are to stop. With no playback or no effect,
 * nothing is played.
 */
#include "audio/Components/AnimationSound.h"

#include <algorithm>

#include "audio/Modules/Core/Audio.h"
#include "audio/Scriptables/IAudioPlayback.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

AnimationSound::AnimationSound() = default;
AnimationSound::~AnimationSound() = default;

// Keys and values are parallel lists that may differ in length, so only the shared part is
// searched. With a repeated key the first match wins; no match gives null.
SoundEffect* AnimationSound::Find(const std::string& key) const {
    const size_t n = std::min(AnimSoundPair.keys.size(), AnimSoundPair.values.size());
    for (size_t i = 0; i < n; ++i)
        if (AnimSoundPair.keys[i] == key) return AnimSoundPair.values[i].Get();
    return nullptr;
}

void AnimationSound::Sfx(SoundEffect* effect) {
    IAudioPlayback* playback = Audio::CurrentPlayback();
    if (effect != nullptr && playback != nullptr) playback->Play2D(effect, 1.0f, false, 0, nullptr, &transform());
}

void AnimationSound::Sfx3D(SoundEffect* effect) {
    IAudioPlayback* playback = Audio::CurrentPlayback();
    if (effect != nullptr && playback != nullptr) playback->Play3D(effect, &transform(), 1.0f, &transform());
}

void AnimationSound::PlaySound(const std::string& argument) {
    if (SoundEffect* effect = Find(argument)) Sfx(effect);
}

// Unlike PlaySound, which stays silent, this logs a warning when the key gives no effect.
void AnimationSound::PlaySound3D(const std::string& argument) {
    if (SoundEffect* effect = Find(argument)) {
        Sfx3D(effect);
    } else {
        engine::Log::Warning("No sound effect found for argument: " + argument, this);
    }
}

void AnimationSound::FadeOutSfx(SoundEffect* effect, float time) {
    IAudioPlayback* playback = Audio::CurrentPlayback();
    if (effect != nullptr && playback != nullptr) playback->FadeoutStopAllEffectForOwner(effect, &transform(), time);
}

// FadeOutSfx is not among the registered methods, so it is reached from code only.
void AnimationSound::Reflect(engine::TypeBuilder<AnimationSound>& t) {
    t.Field("AnimSoundPair", &AnimationSound::AnimSoundPair)
        .Method("Sfx", &AnimationSound::Sfx)
        .Method("Sfx3D", &AnimationSound::Sfx3D)
        .Method("PlaySound", &AnimationSound::PlaySound)
        .Method("PlaySound3D", &AnimationSound::PlaySound3D);
}

namespace {
const engine::TypeRegistrar<AnimationSound> registrar("AnimationSound");
}  // namespace

}  // namespace vexa
