/*
 * Plays one effect on enable and hands disabling over to ExternalStop, so a stop on request and a
 * disable take the same path. Sounds started here carry this object's transform as owner, which is
 * what the fade uses to pick out this object's instances.
 */
#include "audio/Components/SoundOnEnableDisable.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Scriptables/IAudioPlayback.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

SoundOnEnableDisable::SoundOnEnableDisable() = default;
SoundOnEnableDisable::~SoundOnEnableDisable() = default;

void SoundOnEnableDisable::Play(SoundEffect* effect) {
    IAudioPlayback* playback = Audio::CurrentPlayback();
    if (playback == nullptr || effect == nullptr) return;
    if (is3D) {
        // The transform goes in twice: as the place the sound plays from and as its owner.
        playback->Play3D(effect, &transform(), 1.0f, &transform());
    } else {
        playback->Play2D(effect, 1.0f, false, 0, this, &transform());
    }
}

void SoundOnEnableDisable::OnEnable() {
    Play(onEnable.Get());
}

void SoundOnEnableDisable::OnDisable() {
    ExternalStop();
}

void SoundOnEnableDisable::ExternalStop() {
    // The fade comes before onDisable plays: with one effect in both fields, the reverse order
    // would fade the new sound as well.
    if (stopEnableSoundOnDisable)
        if (IAudioPlayback* playback = Audio::CurrentPlayback())
            if (SoundEffect* effect = onEnable.Get())
                playback->FadeoutStopAllEffectForOwner(effect, &transform(), fadeTimeOnStop);
    Play(onDisable.Get());
}

void SoundOnEnableDisable::Reflect(engine::TypeBuilder<SoundOnEnableDisable>& t) {
    t.Field("onEnable", &SoundOnEnableDisable::onEnable)
        .Field("onDisable", &SoundOnEnableDisable::onDisable)
        .Field("is3D", &SoundOnEnableDisable::is3D)
        .Field("stopEnableSoundOnDisable", &SoundOnEnableDisable::stopEnableSoundOnDisable)
        .Field("fadeTimeOnStop", &SoundOnEnableDisable::fadeTimeOnStop)
        .Method("ExternalStop", &SoundOnEnableDisable::ExternalStop);
}

namespace {
const engine::TypeRegistrar<SoundOnEnableDisable> registrar("SoundOnEnableDisable");
}  // namespace

}  // namespace vexa
