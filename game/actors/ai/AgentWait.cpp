/*
 * Holds an agent in place by switching its path follower off in OnStart and on again in OnEnd,
 * with the wait animation started and stopped alongside. The flag for waiting for ever is read on
 * each tick and leaves the countdown untouched, so clearing it during a wait starts the countdown
 * from the time left.
 */
#include "game/actors/ai/AgentWait.h"

#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/agents/AgentPathFollower.h"
#include "game/actors/animation/Animation.h"

namespace vexa {

void AgentWait::OnStart() {
    SwitchPathFollower(pathfinder.Value(), false);
    _remainingTime = waitTime.Value();
    AIAgent* a = agent.Value();
    if (AgentAnimator* animator = a != nullptr ? a->Animator() : nullptr)
        animator->PlayAnimation(waitAnimation.Value(), kOneShotLayer, nullptr, true);
}

engine::bt::TaskStatus AgentWait::OnTick() {
    if (waitForever.Value()) return engine::bt::TaskStatus::Running;
    // The tick that uses up the time still returns Running. A wait of 0.5 s at 0.2 s a frame runs
    // for three ticks and succeeds on the fourth.
    if (_remainingTime > 0.0f) {
        _remainingTime -= FrameTime();
        return engine::bt::TaskStatus::Running;
    }
    return engine::bt::TaskStatus::Success;
}

// Also when aborted: a wait cut short must not leave the agent unable to walk.
void AgentWait::OnEnd() {
    AIAgent* a = agent.Value();
    if (AgentAnimator* animator = a != nullptr ? a->Animator() : nullptr)
        animator->StopAnimation(waitAnimation.Value());
    SwitchPathFollower(pathfinder.Value(), true);
}

void AgentWait::Reflect(engine::bt::TaskBuilder<AgentWait>& t) {
    t.Input("agent", &AgentWait::agent)
        .Input("waitAnimation", &AgentWait::waitAnimation)
        .Input("waitTime", &AgentWait::waitTime)
        .Input("pathfinder", &AgentWait::pathfinder)
        .Input("waitForever", &AgentWait::waitForever);
}

namespace {
const engine::bt::TaskRegistrar<AgentWait> registrar("AgentWait");
}

}  // namespace vexa
