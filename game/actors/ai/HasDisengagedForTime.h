// `HasDisengagedForTime`: a disengage check that trees keep in place; it reads nothing and always succeeds.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class HasDisengagedForTime : public AgentTask {
public:
    engine::bt::SharedFloat globalTimestamp;
    engine::bt::SharedFloat disengageTimestamp;
    int seconds = 0;

    static void Reflect(engine::bt::TaskBuilder<HasDisengagedForTime>& t);
};

}  // namespace vexa
