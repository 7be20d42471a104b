// Holds a cinematic's music-clip objects switched off, so each plays only when the cinematic activates it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class SceneObject;
}

namespace vexa {

class CinematicMusicClips : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> cinematicMusicClip;

    void Awake() override;

    static void Reflect(engine::TypeBuilder<CinematicMusicClips>& t);
};

}  // namespace vexa
