// `AreStationaryWeaponsReady`: a gunner's readiness check that trees keep in place; it reads nothing and always
// succeeds.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class AreStationaryWeaponsReady : public AgentTask {
public:
    SharedAgent agent;
    SharedAnimation readyAnimation;

    static void Reflect(engine::bt::TaskBuilder<AreStationaryWeaponsReady>& t);
};

}  // namespace vexa
