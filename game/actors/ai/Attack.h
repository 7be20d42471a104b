// `Attack`: starts the agent's attack on its target through its attack module and runs until the module reports the
// attack completed (success) or cancelled (failure), turning toward the target meanwhile when the attack asks.
#pragma once

#include "engine/bt/TaskRegistrar.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/actors/ai/AgentTask.h"
#include "game/actors/ai/SharedVariables.h"

namespace vexa {

class Attack : public AgentTask {
public:
    SharedTarget target;
    SharedAgent agent;
    SharedAttackData attackData;

    void OnStart() override;
    engine::bt::TaskStatus OnTick() override;
    // Ends the attack it is still waiting on: an aborted task leaves no swing running that nobody waits for.
    void OnEnd() override;
    static void Reflect(engine::bt::TaskBuilder<Attack>& t);

private:
    void Unsubscribe();

    engine::Ref<AttackModule> _attackModule;
    // Let go when the task ends or is destroyed with its tree.
    engine::Subscription _completed;
    engine::Subscription _cancelled;
    engine::Ref<AttackData> _started;
    engine::bt::TaskStatus _status = engine::bt::TaskStatus::Failure;
};

}  // namespace vexa
