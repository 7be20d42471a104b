// The pause module as the rest of the audio code sees it: one switch that pauses every registered source and
// restores each as it was.
#pragma once

namespace engine {
class AudioSource;
}

namespace vexa {

class IAudioPauseManager {
public:
    virtual ~IAudioPauseManager() = default;
    virtual void RegisterAudioSource(engine::AudioSource* source) = 0;
    virtual void UnregisterAudioSource(engine::AudioSource* source) = 0;
    virtual void PauseAllAudio() = 0;
    virtual void ResumeAllAudio(bool resetAudioBeforeResume = true) = 0;
    virtual bool IsPaused() const = 0;
    // Pause, then resume with a restart of the output: what the game does after an ad.
    virtual void ResetAudioWorkaround() = 0;
};

}  // namespace vexa
