/*
 * Creates an agent with the position and rotation of a referenced transform, then stops the spawn
 * effect found on it. `Start` goes through the same `Spawn` that reflection exposes, so both paths
 * share the check for a point. The agent is not remembered here.
 */
#include "game/actors/spawning/SpawnUnitOnPoint.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/bodies/SpawnEffect.h"

namespace vexa {

void SpawnUnitOnPoint::Spawn() {
    const engine::Transform* point = _point.Get();
    if (point == nullptr) {
        engine::Log::ErrorOnce("SpawnUnitOnPoint.NoPoint." + sceneObject().name(),
                               "SpawnUnitOnPoint " + sceneObject().name() + " has no _point; nothing is spawned.",
                               this);
        return;
    }
    AIAgent* agent = AIAgent::Create(_agentType, point->position(), point->rotation());
    // A failed creation ends without a message from this component; the error above covers just
    // the missing point.
    if (agent == nullptr) return;
    // The effect sits on the new agent, so it can be stopped only after creation; an agent without
    // one is left as it is.
    if (SpawnEffect* effect = agent->sceneObject().GetComponent<SpawnEffect>()) effect->Stop();
}

void SpawnUnitOnPoint::Start() {
    if (_spawnOnStart) Spawn();
}

void SpawnUnitOnPoint::Reflect(engine::TypeBuilder<SpawnUnitOnPoint>& t) {
    t.Field("_agentType", &SpawnUnitOnPoint::_agentType)
        .Field("_point", &SpawnUnitOnPoint::_point)
        .Field("_spawnOnStart", &SpawnUnitOnPoint::_spawnOnStart)
        .Method("Spawn", &SpawnUnitOnPoint::Spawn);
}

namespace {
const engine::TypeRegistrar<SpawnUnitOnPoint> registrar("SpawnUnitOnPoint");
}

}  // namespace vexa
