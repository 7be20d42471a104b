// The game's sound until the audio framework is built: it keeps the mixer volumes, the music state and what was
// played, and logs at debug level, so start-up and the interface can drive sound headless and tests can check it.
#pragma once

#include <string>
#include <vector>

namespace vexa {

class AudioStandIn {
public:
    static float SoundVolume();
    static void SetSoundVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);

    // Switches the music to a named state; a repeat of the current state is ignored when asked.
    static void ApplyMusic(const std::string& state, float fadeOut, float fadeIn, float delay, bool ignoreIfSameState);
    static void StopMusic();
    static const std::string& musicState();

    // A named interface or game sound, played without position.
    static void Play(const std::string& sound);
    static const std::vector<std::string>& played();

    static void ResetForTests();
};

}  // namespace vexa
