// `LookForTarget`: picks the best viable target on one layer within range: highest priority, then nearest collider.
#pragma once

#include <array>
#include <vector>

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace engine {
class Collider;
}

namespace vexa {

class LookForTarget : public AgentTask {
public:
    SharedAgent agent;
    SharedTarget target;
    engine::bt::SharedFloat range;
    engine::bt::SharedInt layerToCheck;
    // Searches at most once per interval; one physics step unless authored.
    float searchInterval;
    float searchTimer = 0.0f;

    LookForTarget();
    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<LookForTarget>& t);

private:
    engine::bt::TaskStatus Search();

    std::array<engine::Collider*, 30> _results{};
    std::vector<Target*> _candidates;
};

}  // namespace vexa
