/*
 * Registers the egg step's type with TutorialButton as its reflected base, adding no fields.
 */
#include "game/progression/tutorial/TutorialEggSpawn.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void TutorialEggSpawn::Reflect(engine::TypeBuilder<TutorialEggSpawn>& t) {
    t.Base<TutorialButton>();
}

namespace {
const engine::TypeRegistrar<TutorialEggSpawn> registrar("TutorialEggSpawn");
}

}  // namespace vexa
