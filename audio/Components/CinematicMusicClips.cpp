/*
 * Deactivates the listed objects once, in Awake, and leaves turning them on to others.
 */
#include "audio/Components/CinematicMusicClips.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void CinematicMusicClips::Awake() {
    for (const auto& object : cinematicMusicClip)
        if (engine::SceneObject* o = object.Get()) o->SetActive(false);
}

void CinematicMusicClips::Reflect(engine::TypeBuilder<CinematicMusicClips>& t) {
    t.Field("cinematicMusicClip", &CinematicMusicClips::cinematicMusicClip);
}

namespace {
const engine::TypeRegistrar<CinematicMusicClips> registrar("CinematicMusicClips");
}  // namespace

}  // namespace vexa
