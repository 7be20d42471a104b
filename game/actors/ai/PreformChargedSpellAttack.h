// `PreformChargedSpellAttack`: holds the agent in place for the attack time while it casts a spell of a kind at
// itself, hurting the target layers with the agent's damage.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class PreformChargedSpellAttack : public AgentTask {
public:
    SharedAgent agent;
    SharedSpellType spellType;
    engine::bt::SharedFloat attackTime;
    SharedAttackData attackData;
    engine::bt::SharedLayerMask targetLayer;
    SharedSfx sound;
    SharedAnimation spellAnimation;
    SharedPathfinder pathfinder;

    void OnStart() override;
    engine::bt::TaskStatus OnTick() override;
    // Also when aborted: a cast cut short must not leave the agent unable to walk.
    void OnEnd() override;
    static void Reflect(engine::bt::TaskBuilder<PreformChargedSpellAttack>& t);

private:
    float _timer = 0.0f;
};

}  // namespace vexa
