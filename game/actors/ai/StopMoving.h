// `StopMoving`: stops the agent where it stands.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class StopMoving : public AgentTask {
public:
    SharedPathfinder pathfinder;

    void OnStart() override;
    static void Reflect(engine::bt::TaskBuilder<StopMoving>& t);
};

}  // namespace vexa
