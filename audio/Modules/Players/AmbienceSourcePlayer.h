// The looping ambience bed: one clip per key, crossfaded between two sources; the old one is paused, not stopped.
#pragma once

#include <string>

#include "audio/Modules/Core/AudioModuleBase.h"
#include "audio/Modules/Players/AudioClipMap.h"
#include "audio/Modules/Players/IAmbienceSourcePlayer.h"
#include "audio/Modules/Players/TwoSourceCrossfader.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace vexa {

class AmbienceSourcePlayer : public AudioModuleBase, public IAmbienceSourcePlayer {
public:
    AmbienceSourcePlayer();
    ~AmbienceSourcePlayer() override;

    float _finalAmbientVol = 0.05f;
    engine::Ref<engine::AudioMixerGroup> _ambienceOutputMixerGroup;
    AudioClipMap _ClipMap;

    void StopAmbience() override;
    // The delay is not used: the crossfade starts at once, also for the key already playing.
    void ApplyAmbience(const std::string& state, float customFadeOutDuration = 1.0f, float customFadeInDuration = 1.0f,
                       float optionalDelay = 0.1f) override;
    void Init();
    void DestroyModule() override;

    engine::AudioSource* sourceA() const { return _sources.sourceA(); }
    engine::AudioSource* sourceB() const { return _sources.sourceB(); }
    engine::AudioSource* activeSource() const { return _sources.active(); }

    static void Reflect(engine::TypeBuilder<AmbienceSourcePlayer>& t);

protected:
    void InitModule() override { Init(); }
    const char* ModuleName() const override { return "AmbienceSourcePlayer"; }

private:
    void CrossFadeAmbience(engine::AudioClip* newClip, float fadeOut, float fadeIn);

    TwoSourceCrossfader _sources;
};

}  // namespace vexa
