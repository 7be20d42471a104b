// `GoToTarget`: keeps the agent walking to within attack range of its target'\''s collider.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class GoToTarget : public AgentTask {
public:
    SharedTarget target;
    SharedPathfinder pathfinder;
    engine::bt::SharedFloat attackRange;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<GoToTarget>& t);
};

}  // namespace vexa
