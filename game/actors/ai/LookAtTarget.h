// `LookAtTarget`: turns the agent toward its target, at once or at a set speed.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class LookAtTarget : public AgentTask {
public:
    SharedTarget target;
    SharedAgent agent;
    engine::bt::SharedFloat rotationSpeed = 1.0f;  // radians per second
    engine::bt::SharedBool instant;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<LookAtTarget>& t);
};

}  // namespace vexa
