/*
 * Asks a stationary gunner to run its idle animation, and succeeds in the same tick whatever the
 * agent is.
 */
#include "game/actors/ai/RunIdleAnimation.h"

#include "game/actors/turrets/StationaryAgentGunner.h"

namespace vexa {

engine::bt::TaskStatus RunIdleAnimation::OnTick() {
    // An unset agent casts to null just as another kind of agent does.
    if (auto* gunner = dynamic_cast<StationaryAgentGunner*>(agent.Value())) gunner->StationaryIdleAnimation();
    return engine::bt::TaskStatus::Success;
}

void RunIdleAnimation::Reflect(engine::bt::TaskBuilder<RunIdleAnimation>& t) {
    t.Input("agent", &RunIdleAnimation::agent);
}

namespace {
const engine::bt::TaskRegistrar<RunIdleAnimation> registrar("RunIdleAnimation");
}

}  // namespace vexa
