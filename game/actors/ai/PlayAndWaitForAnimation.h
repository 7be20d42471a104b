// `PlayAndWaitForAnimation`: plays a one-shot animation and runs until it ends.
#pragma once

#include <memory>

#include "engine/bt/TaskRegistrar.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class PlayAndWaitForAnimation : public AgentTask {
public:
    SharedAnimation animation;
    SharedAgent agent;

    void OnStart() override;
    engine::bt::TaskStatus OnTick() override;
    static void Reflect(engine::bt::TaskBuilder<PlayAndWaitForAnimation>& t);

private:
    bool _completed = false;
    // Tells a late clip event which start it belongs to; the task may be gone by then.
    std::shared_ptr<int> _run = std::make_shared<int>(0);
};

}  // namespace vexa
