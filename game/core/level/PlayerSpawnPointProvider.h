// Chooses where the player appears in its scene: the spawn point unlocked by the latest claimed quest of the chain,
// else the default point. The spawn point moves forward as the quest chain advances.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/level/PlayerSpawnPoint.h"
#include "game/core/world/SpawnPoint.h"

namespace vexa {

class PlayerSpawnPointProvider : public engine::Component {
public:
    // Of the points whose quest is claimed, the one whose quest comes latest in the chain (the first listed among
    // equals; a point of the chain's first quest never wins). Without one, the default point: `_defaultSpawnPoint`,
    // else the scene's older single `_spawnPoint`, else this object.
    engine::Transform* GetSpawnPoint() const;

    static void Reflect(engine::TypeBuilder<PlayerSpawnPointProvider>& t);

private:
    engine::Transform* DefaultSpawnPoint() const;

    std::vector<engine::Ref<PlayerSpawnPoint>> _spawnPoints;
    engine::Ref<engine::Transform> _defaultSpawnPoint;
    // Scenes authored before the quest-gated points name their one point here.
    engine::Ref<SpawnPoint> _spawnPoint;
};

}  // namespace vexa
