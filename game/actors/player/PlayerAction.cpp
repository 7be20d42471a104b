/*
 * Registers the abstract action base for reflection, with no fields to describe.
 */
#include "game/actors/player/PlayerAction.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void PlayerAction::Reflect(engine::TypeBuilder<PlayerAction>&) {}

namespace {
const engine::TypeRegistrar<PlayerAction> registrar("PlayerAction");
}

}  // namespace vexa
