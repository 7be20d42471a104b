// `FinalizeStationaryAttack`: delivers a stationary gunner's shot now through its attack module.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class FinalizeStationaryAttack : public AgentTask {
public:
    SharedAttackModule attackModule;
    // Named by authored trees; the module's running attack decides the target and the damage.
    SharedTarget target;
    engine::bt::SharedInt damage;

    // Failure without an attack module: no shot can be delivered.
    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<FinalizeStationaryAttack>& t);
};

}  // namespace vexa
