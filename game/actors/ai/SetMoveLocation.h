// `SetMoveLocation`: writes where the agent belongs when idle, as its location module says.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class SetMoveLocation : public AgentTask {
public:
    engine::bt::SharedVector3 position;
    SharedAgent agent;
    SharedFindLocationModule locationModule;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<SetMoveLocation>& t);
};

}  // namespace vexa
