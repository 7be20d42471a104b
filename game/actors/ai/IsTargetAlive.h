// `IsTargetAlive`: succeeds while the target is alive and active.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class IsTargetAlive : public AgentTask {
public:
    SharedTarget target;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<IsTargetAlive>& t);
};

}  // namespace vexa
