/*
 * Switches the path follower off, starts the animation and ground marker, then counts the charge
 * time down in OnTick. OnEnd switches the follower back on. The wait depends on the timer alone,
 * not on the animation or marker.
 */
#include "game/actors/ai/PlayChargeAnimation.h"

#include "engine/content/Template.h"
#include "engine/core/Transform.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentAnimator.h"
#include "game/actors/agents/AgentPathFollower.h"
#include "game/actors/animation/Animation.h"
#include "game/actors/hazards/AttackIndicator.h"

namespace vexa {

void PlayChargeAnimation::OnStart() {
    SwitchPathFollower(pathfinder.Value(), false);
    // Set before the agent check, so the task still waits the full time without an agent.
    _timeLeft = chargeTime.Value();
    AIAgent* a = agent.Value();
    if (a == nullptr) return;
    if (AgentAnimator* animator = a->Animator())
        animator->PlayAnimation(animation.Value(), kAttackLayer, nullptr, true);
    if (engine::Template* indicator = attackIndicator.Value()) {
        engine::Transform& at = a->transform();
        // The marker gets the charge time as its delay, which ties its disappearance to the length
        // of the charge.
        if (AttackIndicator* marker = AttackIndicator::Create(*indicator, at.position(), at.rotation(), &at))
            marker->SetDisappearDelay(chargeTime.Value());
    }
}

engine::bt::TaskStatus PlayChargeAnimation::OnTick() {
    // Tested before subtracting: 0.05 s with 0.02 s frames leaves 0.03, 0.01 and -0.01, so three
    // ticks return Running and the fourth succeeds.
    if (_timeLeft <= 0.0f) return engine::bt::TaskStatus::Success;
    _timeLeft -= FrameTime();
    return engine::bt::TaskStatus::Running;
}

// Also when aborted, so a charge cut short leaves the agent able to walk.
void PlayChargeAnimation::OnEnd() {
    SwitchPathFollower(pathfinder.Value(), true);
}

void PlayChargeAnimation::Reflect(engine::bt::TaskBuilder<PlayChargeAnimation>& t) {
    t.Input("agent", &PlayChargeAnimation::agent)
        .Input("animation", &PlayChargeAnimation::animation)
        .Input("chargeTime", &PlayChargeAnimation::chargeTime)
        .Input("attackIndicator", &PlayChargeAnimation::attackIndicator)
        .Input("pathfinder", &PlayChargeAnimation::pathfinder);
}

namespace {
const engine::bt::TaskRegistrar<PlayChargeAnimation> registrar("PlayChargeAnimation");
}

}  // namespace vexa
