// Chooses where the player appears in its scene. For now the one authored spawn point; the choice among several
// belongs to the player's services once they are built.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/world/SpawnPoint.h"

namespace vexa {

class PlayerSpawnPointProvider : public engine::Component {
public:
    // The chosen spawn point's transform; this object's own when no spawn point is set.
    engine::Transform* GetSpawnTransform() const;

    static void Reflect(engine::TypeBuilder<PlayerSpawnPointProvider>& t);

private:
    engine::Ref<SpawnPoint> _spawnPoint;
};

}  // namespace vexa
