// `ChooseRetreatPosition`: picks a graph node away from the target, or toward it when the way back is blocked.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class ChooseRetreatPosition : public AgentTask {
public:
    SharedAgent agent;
    SharedTarget target;
    engine::bt::SharedVector3 retreatPosition;
    engine::bt::SharedFloat retreatDistance;

    void OnStart() override;
    static void Reflect(engine::bt::TaskBuilder<ChooseRetreatPosition>& t);
};

}  // namespace vexa
