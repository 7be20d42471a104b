// `IsTargetInWeaponSight`: succeeds when a ray along the agent's look direction meets the target first on the
// weapon-sight layer.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class IsTargetInWeaponSight : public AgentTask {
public:
    SharedTarget target;
    SharedAgent agent;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<IsTargetInWeaponSight>& t);
};

}  // namespace vexa
