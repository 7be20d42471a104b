/*
 * Fades the music adjuster to -80 dB, a gain of 0.0001, when enabled and back to 0 dB, unchanged
 * gain, when disabled.
 */
#include "game/core/audio/MusicMuteActivationObject.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/IAudioMixerControl.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {
namespace {

// Takes 0.1 seconds and passes empty operation ids, so no tagged tween is stopped. Without a mixer
// control nothing changes.
void Adjust(float decibels) {
    if (IAudioMixerControl* mixer = Audio::CurrentMixerControl())
        mixer->AdjustAnyMixerParam(MusicMuteActivationObject::kParameter, decibels, "", "", 0.1f);
}

}  // namespace

void MusicMuteActivationObject::OnEnable() {
    Adjust(-80.0f);
}

void MusicMuteActivationObject::OnDisable() {
    Adjust(0.0f);
}

void MusicMuteActivationObject::Reflect(engine::TypeBuilder<MusicMuteActivationObject>&) {}

namespace {
const engine::TypeRegistrar<MusicMuteActivationObject> registrar("MusicMuteActivationObject");
}  // namespace

}  // namespace vexa
