// `RunIdleAnimation`: keeps a stationary gunner's idle clip playing; nothing on other agents.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class RunIdleAnimation : public AgentTask {
public:
    SharedAgent agent;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<RunIdleAnimation>& t);
};

}  // namespace vexa
