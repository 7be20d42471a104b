// `ChooseChargePosition`: writes the direction from the agent to its target for a charge.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class ChooseChargePosition : public AgentTask {
public:
    SharedAgent agent;
    SharedTarget target;
    engine::bt::SharedVector3 chargeDirection;

    void OnStart() override;
    static void Reflect(engine::bt::TaskBuilder<ChooseChargePosition>& t);
};

}  // namespace vexa
