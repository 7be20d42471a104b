// The resources module: holds the game's Sounds set.
#pragma once

#include "audio/Modules/Core/AudioModuleBase.h"
#include "audio/Modules/Core/IAudioResources.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

// Wraps a single reference to a Sounds set, filled through SetSounds or the reflected field and
// read through the interface. It needs no start-up work, and Sounds() returns null while nothing
// is assigned.
class AudioResources : public AudioModuleBase, public IAudioResources {
public:
    AudioResources();
    ~AudioResources() override;

    vexa::Sounds* Sounds() const override;
    void SetSounds(vexa::Sounds* sounds);

    static void Reflect(engine::TypeBuilder<AudioResources>& t);

protected:
    void InitModule() override {}
    const char* ModuleName() const override { return "AudioResources"; }

private:
    engine::Ref<vexa::Sounds> _sounds;
};

}  // namespace vexa
