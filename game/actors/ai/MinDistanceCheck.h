// `MinDistanceCheck`: succeeds when the target is far enough away (with a margin) to be worth a charge or a shot.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class MinDistanceCheck : public AgentTask {
public:
    SharedAgent agent;
    SharedTarget target;
    engine::bt::SharedFloat minimumDistance;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<MinDistanceCheck>& t);
};

}  // namespace vexa
