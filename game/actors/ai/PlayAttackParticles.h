// `PlayAttackParticles`: fires a stationary gunner's muzzle particles; nothing on other agents.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class PlayAttackParticles : public AgentTask {
public:
    SharedAgent agent;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<PlayAttackParticles>& t);
};

}  // namespace vexa
