// `IsOwnerStationary`: succeeds for a stationary gunner, decided at each start.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class IsOwnerStationary : public AgentTask {
public:
    SharedAgent agent;

    void OnStart() override;
    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<IsOwnerStationary>& t);

private:
    engine::bt::TaskStatus _result = engine::bt::TaskStatus::Failure;
};

}  // namespace vexa
