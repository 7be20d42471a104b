// `SetNextAttackDelay`: writes the current attack's delay as the wait before the next attack.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class SetNextAttackDelay : public AgentTask {
public:
    SharedAttackData attackData;
    engine::bt::SharedFloat attackDelay;

    // Failure, writing nothing, while no attack is set.
    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<SetNextAttackDelay>& t);
};

}  // namespace vexa
