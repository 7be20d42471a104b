/*
 * Registers the cut-scene record with reflection, so its director and player-hiding flag can be
 * set as data.
 */
#include "game/actors/cinematics/Cinematic.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void Cinematic::Reflect(engine::TypeBuilder<Cinematic>& t) {
    t.Field("director", &Cinematic::director).Field("hidePlayer", &Cinematic::hidePlayer);
}

namespace {
const engine::TypeRegistrar<Cinematic> registrar("Cinematic");
}

}  // namespace vexa
