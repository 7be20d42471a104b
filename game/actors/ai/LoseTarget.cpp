/*
 * Clears the target from both the shared variable and the agent at start, and remembers for OnTick
 * whether there was one.
 */
#include "game/actors/ai/LoseTarget.h"

#include "game/actors/agents/AIAgent.h"
#include "game/actors/targets/Target.h"

namespace vexa {

void LoseTarget::OnStart() {
    // Reset first, so a restart with no target cannot report the success of an earlier run.
    _disengaged = false;
    if (target.Value() == nullptr) return;
    target.SetValue(nullptr);
    if (AIAgent* a = agent.Value()) a->SetTarget(nullptr);
    _disengaged = true;
}

engine::bt::TaskStatus LoseTarget::OnTick() {
    return _disengaged ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

void LoseTarget::Reflect(engine::bt::TaskBuilder<LoseTarget>& t) {
    t.Input("agent", &LoseTarget::agent).Input("target", &LoseTarget::target);
}

namespace {
const engine::bt::TaskRegistrar<LoseTarget> registrar("LoseTarget");
}

}  // namespace vexa
