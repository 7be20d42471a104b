// `IsPlayerMoving`: succeeds while the player's movement controller reports movement.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class IsPlayerMoving : public AgentTask {
public:
    SharedPlayer player;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<IsPlayerMoving>& t);
};

}  // namespace vexa
