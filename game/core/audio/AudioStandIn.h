// The game's sound until the audio framework is built: it keeps the mixer volumes and parameters, the music state,
// which sounds the game's sound set lacks and what was played, and logs at debug level, so start-up and the
// interface can drive sound headless and tests can check it.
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

    // Whether the sound set has the named sound; every name but the empty one does unless marked missing.
    static bool HasSound(const std::string& sound);
    static void SetSoundMissing(const std::string& sound, bool missing);

    // Exposed mixer parameters. A parameter never set reads as absent (false).
    static void SetMixerParameter(const std::string& parameter, float value);
    static bool GetMixerParameter(const std::string& parameter, float& value);
    // Moves a parameter to `value` over `duration` seconds of unscaled time, so it moves while the game is paused.
    // Tweens tagged with either id are stopped first and the new one is tagged with `thisOperationId`; empty ids
    // stand for none. A parameter never set starts at `value`.
    static void AdjustAnyMixerParam(const std::string& parameter, float value, const std::string& killOperationId,
                                    const std::string& thisOperationId, float duration);
    struct MixerAdjustment {
        std::string parameter;
        float value = 0.0f;
        float duration = 0.0f;
        bool operator==(const MixerAdjustment&) const = default;
    };
    // Every AdjustAnyMixerParam call, oldest first.
    static const std::vector<MixerAdjustment>& mixerAdjustments();

    static void ResetForTests();
};

}  // namespace vexa
