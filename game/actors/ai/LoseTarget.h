// `LoseTarget`: drops the target; succeeds only when there was one to drop.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class LoseTarget : public AgentTask {
public:
    SharedAgent agent;
    SharedTarget target;

    void OnStart() override;
    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<LoseTarget>& t);

private:
    bool _disengaged = false;
};

}  // namespace vexa
