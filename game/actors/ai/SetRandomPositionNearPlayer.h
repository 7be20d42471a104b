// `SetRandomPositionNearPlayer`: writes a walkable point 2 to 3 units from the player.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class SetRandomPositionNearPlayer : public AgentTask {
public:
    SharedPlayer player;
    engine::bt::SharedVector3 position;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<SetRandomPositionNearPlayer>& t);
};

}  // namespace vexa
