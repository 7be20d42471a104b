/*
 * Registers the spawn group list, so an attack's waves are filled in from data rather than code.
 */
#include "game/core/config/AttackerSpawningData.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void AttackerSpawningData::Reflect(engine::TypeBuilder<AttackerSpawningData>& t) {
    t.Field("_spawnGroups", &AttackerSpawningData::_spawnGroups);
}

namespace {
const engine::TypeRegistrar<AttackerSpawningData> registrar("AttackerSpawningData");
}

}  // namespace vexa
