// One authored cut-scene of the game scene: its timeline director (inactive while it is not playing) and whether
// the player is hidden while it plays.
#pragma once

#include "engine/anim/TimelineDirector.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

struct Cinematic {
    engine::Ref<engine::TimelineDirector> director;
    bool hidePlayer = false;

    static void Reflect(engine::TypeBuilder<Cinematic>& t);
};

}  // namespace vexa
