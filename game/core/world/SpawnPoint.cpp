/*
 * Registers the marker type with no reflected fields, as it holds no data.
 */
#include "game/core/world/SpawnPoint.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

void SpawnPoint::Reflect(engine::TypeBuilder<SpawnPoint>&) {}

namespace {
const engine::TypeRegistrar<SpawnPoint> registrar("SpawnPoint");
}

}  // namespace vexa
