/*
 * Registers the tutorial's scene references for reflection, so the first human's spawn point can
 * be set as authored data.
 */
#include "game/core/world/TutorialReferences.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void TutorialReferences::Reflect(engine::TypeBuilder<TutorialReferences>& t) {
    t.Field("firstHumanSpawnPoint", &TutorialReferences::firstHumanSpawnPoint);
}

namespace {
const engine::TypeRegistrar<TutorialReferences> registrar("TutorialReferences");
}

}  // namespace vexa
