#include "game/core/level/PlayerSpawnPointProvider.h"

#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

engine::Transform* PlayerSpawnPointProvider::GetSpawnTransform() const {
    if (SpawnPoint* point = _spawnPoint.Get()) return &point->transform();
    return &transform();
}

void PlayerSpawnPointProvider::Reflect(engine::TypeBuilder<PlayerSpawnPointProvider>& t) {
    t.Field("_spawnPoint", &PlayerSpawnPointProvider::_spawnPoint);
}

namespace {
const engine::TypeRegistrar<PlayerSpawnPointProvider> registrar("PlayerSpawnPointProvider");
}

}  // namespace vexa
