// `SetPlayerPosition`: writes the walkable point nearest the player.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class SetPlayerPosition : public AgentTask {
public:
    engine::bt::SharedVector3 position;
    SharedPlayer player;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<SetPlayerPosition>& t);
};

}  // namespace vexa
