// `IsDestinationReached`: succeeds once the agent has stopped within the check range of the position.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class IsDestinationReached : public AgentTask {
public:
    SharedAgent agent;
    SharedPathfinder pathfinder;
    engine::bt::SharedVector3 position;
    engine::bt::SharedFloat checkRange;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<IsDestinationReached>& t);
};

}  // namespace vexa
