/*
 * Asks the agent once at start and repeats that answer on every tick, so a change while the task
 * runs goes unnoticed until its next start. A missing agent counts as not stationary.
 */
#include "game/actors/ai/IsOwnerStationary.h"

#include "game/actors/agents/AIAgent.h"

namespace vexa {

void IsOwnerStationary::OnStart() {
    const AIAgent* a = agent.Value();
    _result = a != nullptr && a->IsStationary() ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

engine::bt::TaskStatus IsOwnerStationary::OnTick() {
    return _result;
}

void IsOwnerStationary::Reflect(engine::bt::TaskBuilder<IsOwnerStationary>& t) {
    t.Input("agent", &IsOwnerStationary::agent);
}

namespace {
const engine::bt::TaskRegistrar<IsOwnerStationary> registrar("IsOwnerStationary");
}

}  // namespace vexa
