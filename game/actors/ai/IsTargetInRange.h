// `IsTargetInRange`: succeeds while the target's collider is within range of the agent.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class IsTargetInRange : public AgentTask {
public:
    SharedTarget target;
    engine::bt::SharedFloat range;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<IsTargetInRange>& t);
};

}  // namespace vexa
