// `IsAgentMoving`: succeeds while the path follower walks.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class IsAgentMoving : public AgentTask {
public:
    SharedPathfinder pathfinder;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<IsAgentMoving>& t);
};

}  // namespace vexa
