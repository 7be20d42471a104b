// `ChargeToPosition`: rushes the agent along the charge direction until it runs out of time, strikes an obstacle
// (success) or reaches the player (failure, so the tree goes on to its hit).
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class ChargeToPosition : public AgentTask {
public:
    SharedAgent agent;
    engine::bt::SharedVector3 chargeDirection;
    engine::bt::SharedFloat chargeSpeed;
    engine::bt::SharedFloat timeToFinish;
    SharedAnimation chargingAnimation;
    engine::bt::SharedLayerMask targetMask;
    engine::bt::SharedLayerMask obstacleMask;
    engine::bt::SharedFloat ignoreObstaclesTime;
    SharedPoolableVFX hitEffect;
    SharedPathfinder pathfinder;

    void OnStart() override;
    engine::bt::TaskStatus OnTick() override;
    void OnEnd() override;
    static void Reflect(engine::bt::TaskBuilder<ChargeToPosition>& t);

private:
    bool FrontHit(const AIAgent& agent) const;
    bool BoxOverlaps(int mask, bool playerOnly) const;
    void PlayHitEffect() const;

    float _remainingTime = 0.0f;
    float _ignoreTime = 0.0f;
};

}  // namespace vexa
