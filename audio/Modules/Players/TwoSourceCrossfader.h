// Two looping sources of which one is heard: a new clip starts silent on the idle one and fades in while the heard
// one fades out; after the fade-out the old one stops (or pauses) and the new one is the heard one.
#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace vexa {

class TwoSourceCrossfader {
public:
    enum class Old { Stop, Pause };

    void SetSources(engine::AudioSource* a, engine::AudioSource* b);
    // A later crossfade cancels the running one, its swap included.
    void Crossfade(engine::AudioClip* clip, float fadeOut, float fadeIn, float volume, Old old);
    // Kills every tween on either source and the running crossfade, leaving volumes where they are.
    void Kill();
    void StopBoth();
    // Kills what runs and destroys both sources' objects.
    void Destroy();

    engine::AudioSource* active() const { return _active.Get(); }
    engine::AudioSource* sourceA() const { return _srcA.Get(); }
    engine::AudioSource* sourceB() const { return _srcB.Get(); }

private:
    engine::Ref<engine::AudioSource> _srcA;
    engine::Ref<engine::AudioSource> _srcB;
    engine::Ref<engine::AudioSource> _active;
    engine::Tween _fadeOut;
    engine::Tween _fadeIn;
    engine::Tween _swap;
};

}  // namespace vexa
