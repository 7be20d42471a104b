// Sounds for a particle effect: when it starts playing, at each wrap of a looping effect, and when it stops.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class ParticleSystem;
}

namespace vexa {

class SoundEffect;

class SoundOnParticlePlay : public engine::Component {
public:
    SoundOnParticlePlay();
    ~SoundOnParticlePlay() override;

    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Ref<SoundEffect> onPlaySound;
    engine::Ref<SoundEffect> onStopSound;
    engine::Ref<SoundEffect> onEachLoopStartSound;
    bool is3D = true;
    bool stopPlaySoundOnStop = true;
    bool stopPlaySoundOnDisable = true;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    static void Reflect(engine::TypeBuilder<SoundOnParticlePlay>& t);

private:
    void Play(SoundEffect* effect);
    void Stop(SoundEffect* effect);

    bool isPlaying = false;
    float previousTime = 0.0f;
    int loopCounter = 0;
    int lastLoopSoundPlayed = 0;
};

}  // namespace vexa
