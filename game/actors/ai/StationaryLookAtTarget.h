// `StationaryLookAtTarget`: keeps turning a gunner's rotating part toward its target, level with the ground; it runs
// for as long as its parent lets it.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class StationaryLookAtTarget : public AgentTask {
public:
    SharedTarget target;
    engine::bt::SharedTransform rotationTransform;
    engine::bt::SharedFloat rotationSpeed = 1.0f;  // radians per second

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<StationaryLookAtTarget>& t);
};

}  // namespace vexa
