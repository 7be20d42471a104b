// What game code asks of the music: stop it, apply a state by key, switch the audible layer, play a cinematic clip.
#pragma once

#include <string>

namespace engine {
class AudioClip;
}

namespace vexa {

class IMusicPlayer {
public:
    virtual ~IMusicPlayer() = default;
    virtual void StopMusic() = 0;
    virtual void ApplyMusic(const std::string& state, float customFadeOutDuration = 1.0f,
                            float customFadeInDuration = 1.0f, float optionalDelay = 0.1f,
                            bool ignoreIfSameState = true) = 0;
    virtual void ApplyMusicSubState(const std::string& state, const std::string& subStateScriptableName,
                                    float customFadeOutDuration = 0.5f, float customFadeInDuration = 0.5f,
                                    bool ignoreIfSameSubState = true) = 0;
    virtual void ApplySubState(const std::string& subStateScriptableName, float customFadeOutDuration = 0.5f,
                               float customFadeInDuration = 0.5f, bool ignoreIfSameSubState = true) = 0;
    virtual void PlayCinematicMusic(engine::AudioClip* clip, float volume = 1.0f) = 0;
};

}  // namespace vexa
