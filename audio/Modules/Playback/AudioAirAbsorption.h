// The air-absorption module for sources outside the pools: the same distance dulling the pooled 3D sources get, for
// a source that carries a filter holder. The audio object hands it out through no property.
#pragma once

#include "audio/Modules/Core/AudioModuleBase.h"
#include "audio/Modules/Playback/IAudioAirAbsorption.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class AudioAirAbsorption : public AudioModuleBase, public IAudioAirAbsorption {
public:
    void UpdateAirAbsorptionForSource(engine::AudioSource* source) override;

    static void Reflect(engine::TypeBuilder<AudioAirAbsorption>& t);

protected:
    void InitModule() override {}
    const char* ModuleName() const override { return "AudioAirAbsorption"; }
};

}  // namespace vexa
