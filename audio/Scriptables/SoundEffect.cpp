#include "audio/Scriptables/SoundEffect.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Playback/IAudioPlayback.h"
#include "audio/Scriptables/PolyGroup.h"
#include "audio/Scriptables/SoundSettings3D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

SoundEffect::SoundEffect() = default;
SoundEffect::~SoundEffect() = default;

namespace {
IAudioPlayback* PlaybackFor(const SoundEffect* effect) {
    if (effect == nullptr) return nullptr;
    Audio* audio = Audio::Instance();
    return audio != nullptr ? audio->Playback() : nullptr;
}
}  // namespace

engine::AudioSource* SoundEffect::Play3D(const SoundEffect* effect, engine::Transform* transform,
                                         engine::Transform* owner, float volume, float pitch) {
    IAudioPlayback* playback = PlaybackFor(effect);
    return playback != nullptr ? playback->Play3D(effect, transform, volume, owner, false, 0, pitch, 0.0f) : nullptr;
}

engine::AudioSource* SoundEffect::Play3D(const SoundEffect* effect, const engine::Vector3& position,
                                         engine::Transform* owner, float volume, float pitch) {
    IAudioPlayback* playback = PlaybackFor(effect);
    return playback != nullptr ? playback->Play3D(effect, position, volume, owner, false, 0, pitch, 0.0f) : nullptr;
}

engine::AudioSource* SoundEffect::Play2D(const SoundEffect* effect, const engine::Object* context,
                                         engine::Transform* owner, float volume, float pitch) {
    IAudioPlayback* playback = PlaybackFor(effect);
    return playback != nullptr ? playback->Play2D(effect, volume, false, 0, context, owner, pitch, 0.0f) : nullptr;
}

void SoundEffect::ExtraSoundEffectEntry::Reflect(engine::TypeBuilder<ExtraSoundEffectEntry>& t) {
    t.Field("soundEffect", &ExtraSoundEffectEntry::soundEffect)
        .Field("volumeMultiplier", &ExtraSoundEffectEntry::volumeMultiplier)
        .Field("pitchMultiplier", &ExtraSoundEffectEntry::pitchMultiplier)
        .Field("delayPlayCall", &ExtraSoundEffectEntry::delayPlayCall);
}

void SoundEffect::Reflect(engine::TypeBuilder<SoundEffect>& t) {
    t.Field("enabled", &SoundEffect::enabled)
        .Field("spatialize", &SoundEffect::spatialize)
        .Field("loop", &SoundEffect::loop)
        .Field("enableFadeIn", &SoundEffect::enableFadeIn)
        .Field("fadeInDuration", &SoundEffect::fadeInDuration)
        .Field("enableFadeOut", &SoundEffect::enableFadeOut)
        .Field("fadeOutDuration", &SoundEffect::fadeOutDuration)
        .Field("volume", &SoundEffect::volume)
        .Field("minimumTimeBetweenCalls", &SoundEffect::minimumTimeBetweenCalls)
        .Field("MaxConcurrentSounds", &SoundEffect::MaxConcurrentSounds)
        .Field("PolyGroup", &SoundEffect::PolyGroup)
        .Field("mode", &SoundEffect::mode)
        .Field("clips", &SoundEffect::clips)
        .Field("pitchRange", &SoundEffect::pitchRange)
        .Field("pitch", &SoundEffect::pitch)
        .Field("pitchSlider", &SoundEffect::pitchSlider)
        .Field("playDelayed", &SoundEffect::playDelayed)
        .Field("playDelayedSlider", &SoundEffect::playDelayedSlider)
        .Field("priority", &SoundEffect::priority)
        .Field("soundSettings3D", &SoundEffect::soundSettings3D)
        .Field("instanceLimitMode", &SoundEffect::instanceLimitMode)
        .Field("ignoreDistanceCheck", &SoundEffect::ignoreDistanceCheck)
        .Field("ignoreListenerPause", &SoundEffect::ignoreListenerPause)
        .Field("ignoreReverbZone", &SoundEffect::ignoreReverbZone)
        .Field("QueueThisSound", &SoundEffect::QueueThisSound)
        .Field("minimumTimeBetweenQueuedSoundsOfThisType", &SoundEffect::minimumTimeBetweenQueuedSoundsOfThisType)
        .Field("maxQueueSize", &SoundEffect::maxQueueSize)
        .Field("ExtraSoundEffectsEntries", &SoundEffect::ExtraSoundEffectsEntries);
}

namespace {
const engine::EnumRegistrar<SoundEffect::Mode> modeRegistrar(
    "SoundEffect.Mode",
    {{"Random", SoundEffect::Mode::Random}, {"RandomButNoRepeat", SoundEffect::Mode::RandomButNoRepeat}});
const engine::EnumRegistrar<SoundEffect::InstanceLimitMode> limitRegistrar(
    "SoundEffect.InstanceLimitMode", {{"Global", SoundEffect::InstanceLimitMode::Global},
                                      {"PerTransform", SoundEffect::InstanceLimitMode::PerTransform},
                                      {"PerContext", SoundEffect::InstanceLimitMode::PerContext},
                                      {"PerVector3", SoundEffect::InstanceLimitMode::PerVector3}});
const engine::TypeRegistrar<SoundEffect::ExtraSoundEffectEntry> entryRegistrar("SoundEffect.ExtraSoundEffectEntry");
const engine::TypeRegistrar<SoundEffect> registrar("SoundEffect");
}  // namespace

}  // namespace vexa
