/*
 * Moves a source's volume in a straight line to a target, one step per frame, inside a routine
 * that holds the source by reference.
 */
#include "audio/Components/FadeAudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace vexa {

engine::Routine FadeAudioSource::StartFade(engine::AudioSource* audioSource, float duration, float targetVolume) {
    return Fade(engine::Ref<engine::AudioSource>(audioSource), duration, targetVolume);
}

engine::Routine FadeAudioSource::Fade(engine::Ref<engine::AudioSource> source, float duration, float targetVolume) {
    if (source.Get() == nullptr || duration <= 0.0f) co_return;
    const float start = source.Get()->volume;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // Time is added before the volume is set, so the first pass already moves it: from 0.2 to
        // 1.0 over 1 second, a 0.25 second frame gives 0.4. The clamp keeps a long last frame from
        // overshooting the target.
        elapsed += engine::Time::deltaTime();
        engine::AudioSource* s = source.Get();
        if (s == nullptr) co_return;
        s->volume = start + std::clamp(elapsed / duration, 0.0f, 1.0f) * (targetVolume - start);
        co_await engine::NextFrame{};
    }
}

}  // namespace vexa
