/*
 * Registers the spawn point type with its one reflected field, the quest id that the provider
 * checks for a claim.
 */
#include "game/core/level/PlayerSpawnPoint.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void PlayerSpawnPoint::Reflect(engine::TypeBuilder<PlayerSpawnPoint>& t) {
    t.Field("_questId", &PlayerSpawnPoint::_questId);
}

namespace {
const engine::TypeRegistrar<PlayerSpawnPoint> registrar("PlayerSpawnPoint");
}

}  // namespace vexa
