// `RetargetCheck`: fails once per retarget interval, so the tree looks for a better target that often.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class RetargetCheck : public AgentTask {
public:
    float retargetInterval = 0.0f;
    float retargetTimer = 0.0f;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<RetargetCheck>& t);
};

}  // namespace vexa
