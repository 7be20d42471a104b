/*
 * Registers the player page step's type with TutorialButton as its reflected base, adding no
 * fields.
 */
#include "game/progression/tutorial/TutorialPlayerDisplay.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void TutorialPlayerDisplay::Reflect(engine::TypeBuilder<TutorialPlayerDisplay>& t) {
    t.Base<TutorialButton>();
}

namespace {
const engine::TypeRegistrar<TutorialPlayerDisplay> registrar("TutorialPlayerDisplay");
}

}  // namespace vexa
