// `IsTargetSet`: succeeds while the target variable holds a target.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class IsTargetSet : public AgentTask {
public:
    SharedTarget target;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<IsTargetSet>& t);
};

}  // namespace vexa
