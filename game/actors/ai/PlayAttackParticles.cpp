/*
 * Asks a gunner agent for its shooting particles on each tick and succeeds at once, whatever the
 * agent is.
 */
#include "game/actors/ai/PlayAttackParticles.h"

#include "game/actors/turrets/StationaryAgentGunner.h"

namespace vexa {

engine::bt::TaskStatus PlayAttackParticles::OnTick() {
    // The cast gives null for a null agent or another kind, which skips the call.
    if (auto* gunner = dynamic_cast<StationaryAgentGunner*>(agent.Value())) gunner->PlayShootParticle();
    return engine::bt::TaskStatus::Success;
}

void PlayAttackParticles::Reflect(engine::bt::TaskBuilder<PlayAttackParticles>& t) {
    t.Input("agent", &PlayAttackParticles::agent);
}

namespace {
const engine::bt::TaskRegistrar<PlayAttackParticles> registrar("PlayAttackParticles");
}

}  // namespace vexa
