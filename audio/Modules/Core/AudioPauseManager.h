// The pause module: pauses every registered source at once and restores each one's clip, loop, volume, pitch,
// position and playing state on resume.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "audio/Modules/Core/AudioModuleBase.h"
#include "audio/Modules/Core/IAudioPauseManager.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
}

namespace vexa {

class AudioPauseManager : public AudioModuleBase, public IAudioPauseManager {
public:
    struct AudioSourceState {
        engine::Ref<engine::AudioClip> Clip;
        float Time = 0.0f;
        std::int64_t TimeSamples = 0;
        bool Loop = false;
        float Volume = 1.0f;
        float Pitch = 1.0f;
        bool IsPlaying = false;
    };

    AudioPauseManager();
    ~AudioPauseManager() override;

    void RegisterAudioSource(engine::AudioSource* source) override;
    void UnregisterAudioSource(engine::AudioSource* source) override;
    void PauseAllAudio() override;
    void ResumeAllAudio(bool resetAudioBeforeResume = true) override;
    bool IsPaused() const override { return isPaused; }
    void ResetAudioWorkaround() override;

    // Registered sources still alive, in registration order; a destroyed one is dropped at the next registration,
    // pause or resume.
    int registeredCount() const;
    const AudioSourceState* SavedState(const engine::AudioSource* source) const;

protected:
    void InitModule() override {}
    void CleanupModule() override;
    const char* ModuleName() const override { return "AudioPauseManager"; }

private:
    struct Entry {
        engine::Ref<engine::AudioSource> source;
        std::optional<AudioSourceState> state;
    };
    void DropDestroyed();

    std::vector<Entry> audioSourceStates;
    bool isPaused = false;
};

}  // namespace vexa
