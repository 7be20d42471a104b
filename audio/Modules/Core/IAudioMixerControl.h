// The mixer module as game code sees it: the player's volumes, muffling, cinematic and loading-screen fades, and any
// exposed parameter.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {
// Lets callers drive the mixer without seeing its parameter names or tweens. Volumes are read and
// set as floats with change events beside them, while muffling, cinematic and loading-screen calls
// come in start and end pairs. Capture and restore form another pair around temporary changes.
class Object;
}

namespace vexa {

class IAudioMixerControl {
public:
    // Virtual, so deleting an implementation through this interface runs its own destructor.
    virtual ~IAudioMixerControl() = default;

    virtual float SoundVolume() const = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool MixerInCinematicState() const = 0;
    virtual bool MixerInLoadingState() const = 0;
    // Returned by reference, so handlers attach to the module's own event and not to a copy.
    virtual engine::Event<float>& OnSoundVolumeChanged() = 0;
    virtual engine::Event<float>& OnMusicVolumeChanged() = 0;

    // One owner per filter: another owner can neither muffle nor release it.
    virtual void MuffleAll(float frequency, const engine::Object* muffler, float duration = 1.0f) = 0;
    // Pass the same object that muffled, since the filter is released only for its owner.
    virtual void UnMuffleAll(const engine::Object* muffler, float duration = 1.0f) = 0;
    virtual void MuffleMusic(float frequency, const engine::Object* muffler, float duration = 1.0f) = 0;
    virtual void UnMuffleMusic(const engine::Object* muffler, float duration = 1.0f) = 0;
    virtual void MuffleSounds(float frequency, const engine::Object* muffler, float duration = 1.0f) = 0;
    virtual void UnMuffleSounds(const engine::Object* muffler, float duration = 1.0f) = 0;

    virtual void CinematicStart() = 0;
    virtual void CinematicEnd() = 0;
    virtual void CinematicStart(float time) = 0;
    virtual void CinematicEnd(float time) = 0;

    // Empty ids stand for none.
    virtual void AdjustAnyMixerParam(const std::string& parameterName, float parameterValue,
                                     const std::string& killOperationId = "", const std::string& thisOperationId = "",
                                     float duration = 1.0f) = 0;
    virtual void LoadingScreenStart() = 0;
    virtual void LoadingScreenEnd() = 0;
    virtual bool IsSoundMutedInMixer() const = 0;
    virtual bool IsMusicMutedInMixer() const = 0;
    virtual void MixerSnap() = 0;
    // Call this before the temporary changes: RestoreMixerState needs a captured state to go back
    // to.
    virtual void CaptureMixerState() = 0;
    virtual void RestoreMixerState(float duration = 1.0f) = 0;
};

}  // namespace vexa
