// `GoToPosition`: sends the agent to a position; with waiting on, succeeds only once it is there.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class GoToPosition : public AgentTask {
public:
    engine::bt::SharedFloat stopDistance;
    engine::bt::SharedVector3 position;
    SharedPathfinder pathfinder;
    bool waitForDestination = false;

    void OnStart() override;
    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<GoToPosition>& t);
};

}  // namespace vexa
