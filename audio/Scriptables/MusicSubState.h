// One layer of a layered music state: its clip, its mixer group (none: the music player's) and its volume.
#pragma once

#include <string>

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
}  // namespace engine

namespace vexa {

class MusicSubState : public engine::DataAsset {
public:
    MusicSubState();
    ~MusicSubState() override;

    std::string subStateName;
    engine::Ref<engine::AudioClip> clip;
    engine::Ref<engine::AudioMixerGroup> outputGroup;
    float volume = 1.0f;

    static void Reflect(engine::TypeBuilder<MusicSubState>& t);
};

}  // namespace vexa
