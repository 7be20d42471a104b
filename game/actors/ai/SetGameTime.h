// `SetGameTime`: writes the accumulated scaled game time.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class SetGameTime : public AgentTask {
public:
    engine::bt::SharedFloat timer;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<SetGameTime>& t);
};

}  // namespace vexa
