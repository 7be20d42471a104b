// `IsTargetInSight`: succeeds when a box swept along the agent's look direction meets the target before anything else.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class IsTargetInSight : public AgentTask {
public:
    SharedAgent agent;
    SharedTarget target;
    engine::bt::SharedVector3 boxSize;
    engine::bt::SharedLayerMask targetLayers;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<IsTargetInSight>& t);
};

}  // namespace vexa
