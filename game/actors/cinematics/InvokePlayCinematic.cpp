/*
 * Casts a scene event's number to a cut-scene type and raises the player's request, reachable by
 * name through reflection.
 */
#include "game/actors/cinematics/InvokePlayCinematic.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/cinematics/CinematicPlayer.h"

namespace vexa {

// The number is not checked here; CanPlay drops a type that the map lacks.
void InvokePlayCinematic::PlayCinematic(int type) {
    CinematicPlayer::Play(static_cast<CinematicType>(type));
}

void InvokePlayCinematic::Reflect(engine::TypeBuilder<InvokePlayCinematic>& t) {
    t.Method("PlayCinematic", &InvokePlayCinematic::PlayCinematic);
}

namespace {
const engine::TypeRegistrar<InvokePlayCinematic> registrar("InvokePlayCinematic");
}

}  // namespace vexa
