// A prop's idle sound on a looping source of its own, set up from the effect on the prop's first frame and
// registered for pause; it fades out (on the shared routine host) when the prop is disabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AudioSource;
}

namespace vexa {

class SoundEffect;

class PropIdleSoundTrigger : public engine::Component {
public:
    engine::Ref<SoundEffect> soundToPlay;
    bool loopSound = true;
    bool playOnEnable = false;
    float howFarAwayMultiplier = 1.0f;

    engine::AudioSource* movingAudioSource() const { return _movingAudioSource.Get(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<PropIdleSoundTrigger>& t);

private:
    void PlaySource();
    static engine::Routine FadeIn(engine::Ref<engine::AudioSource> source, float target, float duration);
    static engine::Routine FadeOut(engine::Ref<engine::AudioSource> source, float duration);

    engine::Ref<engine::AudioSource> _movingAudioSource;
};

}  // namespace vexa
