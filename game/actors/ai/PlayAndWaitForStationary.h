// `PlayAndWaitForStationary`: plays a stationary gunner's preparing clip on its attack layer once and runs until it
// ends; later starts of the same task, and other agents, go on at once.
#pragma once

#include <memory>

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class PlayAndWaitForStationary : public AgentTask {
public:
    SharedAnimation animation;
    SharedAgent agent;
    engine::bt::SharedBool preparePlayed;

    void OnStart() override;
    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<PlayAndWaitForStationary>& t);

private:
    engine::bt::TaskStatus _status = engine::bt::TaskStatus::Success;
    // This task's own note that the clip has played; the variable is not written.
    bool _prepared = false;
    // Tells a late clip event which start it belongs to; the task may be gone by then.
    std::shared_ptr<int> _run = std::make_shared<int>(0);
};

}  // namespace vexa
