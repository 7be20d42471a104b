// `PlayChargeAnimation`: holds the agent still through a charge-up, with its animation and ground marker.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class PlayChargeAnimation : public AgentTask {
public:
    SharedAgent agent;
    SharedAnimation animation;
    engine::bt::SharedFloat chargeTime;
    SharedAttackIndicator attackIndicator;
    SharedPathfinder pathfinder;

    void OnStart() override;
    engine::bt::TaskStatus OnTick() override;
    void OnEnd() override;
    static void Reflect(engine::bt::TaskBuilder<PlayChargeAnimation>& t);

private:
    float _timeLeft = 0.0f;
};

}  // namespace vexa
