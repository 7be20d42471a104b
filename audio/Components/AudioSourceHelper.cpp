/*
 * Keeps one audio source registered with the pause manager: Start registers it the first time,
 * OnEnable on later enables, and OnDisable takes it out.
 */
#include "audio/Components/AudioSourceHelper.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/IAudioPauseManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

namespace {
IAudioPauseManager* Pauses() {
    Audio* audio = Audio::Instance();
    // Null without an audio instance; callers test the result, so the component then does nothing.
    return audio != nullptr ? audio->PauseManager() : nullptr;
}
}  // namespace

void AudioSourceHelper::Register() {
    IAudioPauseManager* pauses = Pauses();
    if (pauses != nullptr && !_audioSource.IsNull()) pauses->RegisterAudioSource(_audioSource.Get());
}

void AudioSourceHelper::Start() {
    // Set before registering and never reset. The first OnEnable comes before Start and finds it
    // false, which leaves the first registration to Start and avoids doing it twice.
    started_ = true;
    Register();
}

void AudioSourceHelper::OnEnable() {
    // Enabled again after a disable took it out: back in, or the next ad-time pause would skip it.
    if (started_) Register();
}

void AudioSourceHelper::OnDisable() {
    IAudioPauseManager* pauses = Pauses();
    if (pauses != nullptr && !_audioSource.IsNull()) pauses->UnregisterAudioSource(_audioSource.Get());
}

void AudioSourceHelper::Reflect(engine::TypeBuilder<AudioSourceHelper>& t) {
    t.Field("_audioSource", &AudioSourceHelper::_audioSource);
}

namespace {
const engine::TypeRegistrar<AudioSourceHelper> registrar("AudioSourceHelper");
}  // namespace

}  // namespace vexa
