#include "audio/Components/AudioLoadingMuteObject.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/IAudioMixerControl.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

namespace {
IAudioMixerControl* Mixer() {
    Audio* audio = Audio::Instance();
    return audio != nullptr ? audio->MixerControl() : nullptr;
}
}  // namespace

void AudioLoadingMuteObject::OnEnable() {
    if (IAudioMixerControl* mixer = Mixer()) mixer->LoadingScreenStart();
}

void AudioLoadingMuteObject::OnDisable() {
    if (IAudioMixerControl* mixer = Mixer()) mixer->LoadingScreenEnd();
}

void AudioLoadingMuteObject::Reflect(engine::TypeBuilder<AudioLoadingMuteObject>&) {}

namespace {
const engine::TypeRegistrar<AudioLoadingMuteObject> registrar("AudioLoadingMuteObject");
}  // namespace

}  // namespace vexa
