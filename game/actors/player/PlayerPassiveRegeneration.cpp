#include "game/actors/player/PlayerPassiveRegeneration.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void PlayerPassiveRegeneration::Init(Player&) {}

void PlayerPassiveRegeneration::Reflect(engine::TypeBuilder<PlayerPassiveRegeneration>&) {}

namespace {
const engine::TypeRegistrar<PlayerPassiveRegeneration> registrar("PlayerPassiveRegeneration");
}

}  // namespace vexa
