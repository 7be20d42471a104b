// `RotateToInitialAngle`: turns a rotating part back toward its rest rotation.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class RotateToInitialAngle : public AgentTask {
public:
    engine::bt::SharedTransform rotationTransform;
    engine::bt::SharedFloat rotationSpeed = 1.0f;  // radians per second

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<RotateToInitialAngle>& t);
};

}  // namespace vexa
