// `IsTargetInView`: succeeds while the flattened direction to the target lies within the attack's angle of the look
// direction.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class IsTargetInView : public AgentTask {
public:
    SharedTarget target;
    SharedAgent agent;
    SharedAttackData attackData;

    void OnStart() override;
    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<IsTargetInView>& t);

private:
    float _cosThreshold = 1.0f;
};

}  // namespace vexa
