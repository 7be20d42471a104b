// A fade of one audio source's volume, linear on game time, as a routine its caller starts on a host of its choice.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}

namespace vexa {

class FadeAudioSource {
public:
    // From the volume the source has when the routine starts to `targetVolume` over `duration` seconds of game
    // time; 0 or less ends at once and leaves the volume. A source destroyed meanwhile ends the fade.
    static engine::Routine StartFade(engine::AudioSource* audioSource, float duration, float targetVolume);

private:
    static engine::Routine Fade(engine::Ref<engine::AudioSource> source, float duration, float targetVolume);
};

}  // namespace vexa
