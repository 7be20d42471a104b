// `PopulateAttackData`: asks the agent's attack component for the attack at the tree's attack index and writes it
// with its delay and range into the tree's variables.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class PopulateAttackData : public AgentTask {
public:
    SharedAttackBehaviorComponent attackComponent;
    engine::bt::SharedInt attackIndex;
    SharedAttackData attackData;
    engine::bt::SharedFloat attackDelay;
    engine::bt::SharedFloat attackRange;
    engine::bt::SharedBool selectNextAttack;

    void OnStart() override;
    // Failure without an attack component, and when it has no attack to give (reported by the component, naming
    // the agent): a tree must not go on to attack with nothing.
    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<PopulateAttackData>& t);

private:
    bool _populated = false;
};

}  // namespace vexa
