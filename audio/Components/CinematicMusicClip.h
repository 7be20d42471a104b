// In a cinematic timeline: plays its clip on the music player's cinematic source when activated.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AudioClip;
}

namespace vexa {

class CinematicMusicClip : public engine::Component {
public:
    CinematicMusicClip();
    ~CinematicMusicClip() override;

    engine::Ref<engine::AudioClip> clip;
    float vol = 1.0f;

    void OnEnable() override;

    static void Reflect(engine::TypeBuilder<CinematicMusicClip>& t);
};

}  // namespace vexa
