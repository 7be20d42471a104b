/*
 * Registers a state's two strings for reflection; tracks match the id, while GoToState looks up
 * the name.
 */
#include "audio/MusicSystem/State.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa::music {

void State::Reflect(engine::TypeBuilder<State>& t) {
    t.Field("name", &State::name).Field("id", &State::id);
}

namespace {
const engine::TypeRegistrar<State> registrar("MusicSystem.State");
}  // namespace

}  // namespace vexa::music
