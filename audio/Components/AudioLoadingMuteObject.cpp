/*
 * Tells the mixer that loading has begun when the component is enabled and that it is over when
 * disabled, skipping the call if there is no mixer control at that moment.
 */
#include "audio/Components/AudioLoadingMuteObject.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/IAudioMixerControl.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void AudioLoadingMuteObject::OnEnable() {
    if (IAudioMixerControl* mixer = Audio::CurrentMixerControl()) mixer->LoadingScreenStart();
}

void AudioLoadingMuteObject::OnDisable() {
    if (IAudioMixerControl* mixer = Audio::CurrentMixerControl()) mixer->LoadingScreenEnd();
}

// The component has no settings, so there is nothing to list.
void AudioLoadingMuteObject::Reflect(engine::TypeBuilder<AudioLoadingMuteObject>&) {}

namespace {
const engine::TypeRegistrar<AudioLoadingMuteObject> registrar("AudioLoadingMuteObject");
}  // namespace

}  // namespace vexa
