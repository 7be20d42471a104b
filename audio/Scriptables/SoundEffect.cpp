/*
 * Gives game code static calls to start and stop a sound, and registers the sound definition, its
 * extra entries and its enums with reflection. A play call first turns away a dead effect with a
 * log line, then gets the playback module through the installed lookup and forwards the request
 * with its arguments reordered. The module is fetched anew on each call and not kept, so
 * SetPlaybackLookup must have run before the first sound that is meant to be heard. The started
 * source is not handed back; code that needs it has to call IAudioPlayback itself.
 */
#include "audio/Scriptables/SoundEffect.h"

#include "audio/Scriptables/IAudioPlayback.h"
#include "audio/Scriptables/PolyGroup.h"
#include "audio/Scriptables/SoundSettings3D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {
void SoundEffect::Play2D(SoundEffect* effect, const engine::Object* context, engine::Transform* owner,
                         float volumeMultiplier, float pitchMultiplier) {
    if (!engine::IsAlive(effect)) {
        // Logged at debug level, while both Play3D overloads warn. A context given here must still
        // exist, since its name is read for the message.
        engine::Log::Debug("[SoundEffect] Attempted to play a null SoundEffect. Context: " +
                           (context != nullptr ? context->name() : std::string("None")) + ". Method: Play2D()");
        return;
    }
    if (IAudioPlayback* playback = CurrentPlayback()) {
        // The helper takes context and owner first, the module the volume first. The false and 0
        // force no specific index, and the last 0.0f asks for no delay.
        playback->Play2D(effect, volumeMultiplier, false, 0, context, owner, pitchMultiplier, 0.0f);
    }
}

void SoundEffect::Play3D(SoundEffect* effect, engine::Transform* sourceTransform, engine::Transform* owner,
                         float volumeMultiplier, float pitchMultiplier) {
    if (!engine::IsAlive(effect)) {
        // The transform may be gone along with the effect, so it is tested before its scene
        // object's name is read; otherwise the message says None.
        const bool named = engine::IsAlive(sourceTransform);
        engine::Log::Warning("[SoundEffect] Attempted to play a null SoundEffect. Transform: " +
                             (named ? sourceTransform->sceneObject().name() : std::string("None")) +
                             ". Method: Play3D()");
        return;
    }
    if (IAudioPlayback* playback = CurrentPlayback()) {
        // `owner` is not filled in from `sourceTransform`: a caller who means to stop the sound by
        // owner has to pass one explicitly.
        playback->Play3D(effect, sourceTransform, volumeMultiplier, owner, false, 0, pitchMultiplier, 0.0f);
    }
}

void SoundEffect::Play3D(SoundEffect* effect, const engine::Vector3& position, engine::Transform* owner,
                         float volumeMultiplier, float pitchMultiplier) {
    if (!engine::IsAlive(effect)) {
        // This overload has neither a context nor a source transform, so the message cannot say
        // where the call came from.
        engine::Log::Warning("[SoundEffect] Attempted to play a null SoundEffect. Method: Play3D()");
        return;
    }
    if (IAudioPlayback* playback = CurrentPlayback()) {
        playback->Play3D(effect, position, volumeMultiplier, owner, false, 0, pitchMultiplier, 0.0f);
    }
}

// `fadeTime` is forwarded unchanged, so the module is what turns 0 or less into the effect's own
// fade. Stop(effect) arrives as FadeOutAndStop(effect, 0.0f), not with that method's default of
// 0.05.
void SoundEffect::Stop(SoundEffect* effect, float fadeTime, engine::Transform* owner) {
    IAudioPlayback* playback = CurrentPlayback();
    if (playback == nullptr) return;
    // A null owner widens the stop to every playing sound of the effect; it does not mean the
    // sounds that have no owner.
    if (owner != nullptr) {
        playback->FadeoutStopAllEffectForOwner(effect, owner, fadeTime);
    } else {
        playback->FadeOutAndStop(effect, fadeTime);
    }
}

// Defined here, where the clip, mixer group, poly group and 3D settings types are complete.
SoundEffect::SoundEffect() = default;
SoundEffect::~SoundEffect() = default;

void SoundEffect::ExtraSoundEffectEntry::Reflect(engine::TypeBuilder<ExtraSoundEffectEntry>& t) {
    t.Field("soundEffect", &ExtraSoundEffectEntry::soundEffect)
        .Field("volumeMultiplier", &ExtraSoundEffectEntry::volumeMultiplier)
        .Field("pitchMultiplier", &ExtraSoundEffectEntry::pitchMultiplier)
        .Field("delayPlayCall", &ExtraSoundEffectEntry::delayPlayCall);
}

void SoundEffect::Reflect(engine::TypeBuilder<SoundEffect>& t) {
    // mixerRouting is the one data member without a line here; adding one would open it to
    // content.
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
// Pairs each enumerator with a text name. A new enumerator needs its own pair here, or the
// registrar is not told of it.
const engine::EnumRegistrar<SoundEffect::Mode> modeRegistrar(
    "SoundEffect.Mode",
    {{"Random", SoundEffect::Mode::Random}, {"RandomButNoRepeat", SoundEffect::Mode::RandomButNoRepeat}});
const engine::EnumRegistrar<SoundEffect::InstanceLimitMode> limitRegistrar(
    "SoundEffect.InstanceLimitMode", {{"Global", SoundEffect::InstanceLimitMode::Global},
                                      {"PerTransform", SoundEffect::InstanceLimitMode::PerTransform},
                                      {"PerContext", SoundEffect::InstanceLimitMode::PerContext},
                                      {"PerVector3", SoundEffect::InstanceLimitMode::PerVector3}});
// The dotted name shows that the entry is nested in SoundEffect.
const engine::TypeRegistrar<SoundEffect::ExtraSoundEffectEntry> entryRegistrar("SoundEffect.ExtraSoundEffectEntry");
const engine::TypeRegistrar<SoundEffect> registrar("SoundEffect");
}  // namespace

}  // namespace vexa
