/*
 * Turns the agent's look direction toward the target by one step per tick, or the whole way when
 * instant is set. It reports success even in mid-turn, so a gradual turn needs the task to be
 * ticked repeatedly.
 */
#include "game/actors/ai/LookAtTarget.h"

#include "engine/core/Transform.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/targets/Target.h"
#include "game/actors/utils/Turning.h"

namespace vexa {

engine::bt::TaskStatus LookAtTarget::OnTick() {
    const Target* t = target.Value();
    AIAgent* a = agent.Value();
    // A missing target or agent is no failure here; the look direction just stays as it is.
    if (t == nullptr || a == nullptr) return engine::bt::TaskStatus::Success;
    const engine::Vector3 toTarget = t->transform().position() - OwnPosition();
    if (instant.Value()) {
        a->SetLookDirection(toTarget);
    } else {
        // Speed times frame time caps the step: 1 radian per second over 0.02 s allows 0.02
        // radians.
        a->SetLookDirection(Turning::RotateTowards(OwnForward(), toTarget, rotationSpeed.Value() * FrameTime()));
    }
    return engine::bt::TaskStatus::Success;
}

void LookAtTarget::Reflect(engine::bt::TaskBuilder<LookAtTarget>& t) {
    t.Input("target", &LookAtTarget::target)
        .Input("agent", &LookAtTarget::agent)
        .Input("rotationSpeed", &LookAtTarget::rotationSpeed)
        .Input("instant", &LookAtTarget::instant);
}

namespace {
const engine::bt::TaskRegistrar<LookAtTarget> registrar("LookAtTarget");
}

}  // namespace vexa
