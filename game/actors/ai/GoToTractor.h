// `GoToTractor`: walks the agent to the tractor boss's point and succeeds on arrival; it fails when there is no such
// point or the time to get there runs out.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "engine/core/Ref.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace engine {
class Transform;
}

namespace vexa {

class GoToTractor : public AgentTask {
public:
    // The id of the unique point the tractor boss stands at.
    static constexpr const char* TractorPointId = "TractorBoss";

    engine::bt::SharedFloat stopDistance;
    engine::bt::SharedFloat timeToStop;
    SharedPathfinder pathfinder;

    void OnStart() override;
    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<GoToTractor>& t);

private:
    float _remainingTime = 0.0f;
    engine::Ref<engine::Transform> _tractor;
};

}  // namespace vexa
