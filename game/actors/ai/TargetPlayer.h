// `TargetPlayer`: makes the player the target.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class TargetPlayer : public AgentTask {
public:
    SharedPlayer player;
    SharedTarget target;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<TargetPlayer>& t);
};

}  // namespace vexa
