// `CheckAttackDelay`: counts the attack delay down by the frame time, failing until it is used up.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class CheckAttackDelay : public AgentTask {
public:
    engine::bt::SharedFloat attackDelay;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<CheckAttackDelay>& t);
};

}  // namespace vexa
