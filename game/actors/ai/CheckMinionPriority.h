// `CheckMinionPriority`: fails when a viable target of higher priority than the current one is in range, so the tree
// retargets.
#pragma once

#include <array>

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace engine {
class Collider;
}

namespace vexa {

class CheckMinionPriority : public AgentTask {
public:
    SharedAgent agent;
    engine::bt::SharedFloat range;
    SharedTarget target;
    engine::bt::SharedInt layerToCheck;

    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<CheckMinionPriority>& t);

private:
    std::array<engine::Collider*, 30> _results{};
};

}  // namespace vexa
