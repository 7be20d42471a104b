// `SpawnUnitOnPoint`: makes an agent at a point under the level, on demand or as the scene starts, without its
// spawn particles.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/types/AgentType.h"

namespace engine {
class Transform;
}

namespace vexa {

class SpawnUnitOnPoint : public engine::Component {
public:
    // Each call makes another agent; an error names this object when it has no point.
    void Spawn();

    void Start() override;

    static void Reflect(engine::TypeBuilder<SpawnUnitOnPoint>& t);

private:
    vexa::AgentType _agentType = vexa::AgentType::Undefined;
    engine::Ref<engine::Transform> _point;
    bool _spawnOnStart = false;
};

}  // namespace vexa
