// `AgentWait`: holds the agent still for a time (or for ever), playing its wait animation.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class AgentWait : public AgentTask {
public:
    SharedAgent agent;
    SharedAnimation waitAnimation;
    engine::bt::SharedFloat waitTime;
    SharedPathfinder pathfinder;
    engine::bt::SharedBool waitForever;

    void OnStart() override;
    engine::bt::TaskStatus OnTick() override;
    void OnEnd() override;
    static void Reflect(engine::bt::TaskBuilder<AgentWait>& t);

private:
    float _remainingTime = 0.0f;
};

}  // namespace vexa
