/*
 * Registers the upgrade step's type with TutorialButton as its reflected base, adding no fields.
 */
#include "game/progression/tutorial/TutorialUpgrade.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void TutorialUpgrade::Reflect(engine::TypeBuilder<TutorialUpgrade>& t) {
    t.Base<TutorialButton>();
}

namespace {
const engine::TypeRegistrar<TutorialUpgrade> registrar("TutorialUpgrade");
}

}  // namespace vexa
