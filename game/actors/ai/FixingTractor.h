// `FixingTractor`: holds the agent at the tractor playing its fixing clip for a time; the player coming within
// reach cuts it short with a start of surprise.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class FixingTractor : public AgentTask {
public:
    SharedAgent agent;
    SharedAnimation fixAnimation;
    SharedAnimation surpriseAnimation;
    SharedPathfinder pathfinder;
    engine::bt::SharedFloat timeToStop;
    engine::bt::SharedFloat attackRangeThreshold;

    void OnStart() override;
    engine::bt::TaskStatus OnTick() override;
    // Also when aborted: the fixing clip stops and the agent may walk again.
    void OnEnd() override;
    static void Reflect(engine::bt::TaskBuilder<FixingTractor>& t);

private:
    bool PlayerInReach() const;
    void PlayOneShot(const Animation* animation) const;

    float _remainingTime = 0.0f;
    int _layerMask = 64;  // the player's layer
};

}  // namespace vexa
