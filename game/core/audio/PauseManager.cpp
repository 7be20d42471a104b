/*
 * Keeps a rewarded-ad subscription in step with a rule that can change at run time. Awake takes
 * the first reading, Update acts only when the reading differs from the last one, and OnDestroy
 * drops the subscription. The ad callback then runs the audio reset itself.
 */
#include "game/core/audio/PauseManager.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/IAudioMixerControl.h"
#include "audio/Modules/Core/IAudioPauseManager.h"
#include "audio/Scriptables/IAudioPlayback.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/save/Save.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/SettingsSave.h"
#include "publishing/AdsController.h"

namespace vexa {

// The remote switch alone is enough; the playback flag is asked only when that switch is off, and
// a missing playback module counts as no.
bool PauseManager::ShouldResetAudioAfterAd() {
    if (Remote::DoAudioResetAfterAd()) return true;
    const IAudioPlayback* playback = Audio::CurrentPlayback();
    return playback != nullptr && playback->ResetAfterAd();
}

void PauseManager::Awake() {
    lastResetAudioAfterAd = ShouldResetAudioAfterAd();
    if (lastResetAudioAfterAd) Subscribe();
}

void PauseManager::Update() {
    const bool reset = ShouldResetAudioAfterAd();
    if (reset == lastResetAudioAfterAd) return;
    Unsubscribe();
    if (reset) Subscribe();
    lastResetAudioAfterAd = reset;
}

// The event holds this object's pointer, so the handler has to be gone before the object is.
void PauseManager::OnDestroy() {
    Unsubscribe();
}

// The flag keeps the handler from being added twice, which lets callers subscribe without checking
// first.
void PauseManager::Subscribe() {
    if (isSubscribed) return;
    AdsController::AfterRewarded.Add(this, &PauseManager::ResetAudio);
    isSubscribed = true;
}

void PauseManager::Unsubscribe() {
    if (!isSubscribed) return;
    AdsController::AfterRewarded.Remove(this, &PauseManager::ResetAudio);
    isSubscribed = false;
}

// A missing pause manager skips only the pause and resume; the volumes are still restored. They
// are set last because the reset would otherwise override them. With sounds on and music off, the
// mixer gets 1 and 0.
void PauseManager::ResetAudio() {
    Audio* audio = Audio::Instance();
    if (audio == nullptr) return;
    if (IAudioPauseManager* pauses = audio->PauseManager()) {
        pauses->PauseAllAudio();
        pauses->ResumeAllAudio(true);
    }
    // The output reset and the restore leave the buses where the sources were; the player's switches decide.
    const SettingsSave* settings = Save::Instance().GetData<SettingsSave>();
    IAudioMixerControl* mixer = audio->MixerControl();
    if (settings == nullptr || mixer == nullptr) return;
    mixer->SetSoundVolume(settings->Sounds() ? 1.0f : 0.0f);
    mixer->SetMusicVolume(settings->Music() ? 1.0f : 0.0f);
}

void PauseManager::Reflect(engine::TypeBuilder<PauseManager>&) {}

namespace {
const engine::TypeRegistrar<PauseManager> registrar("PauseManager");
}  // namespace

}  // namespace vexa
