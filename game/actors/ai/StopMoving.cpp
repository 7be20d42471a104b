/*
 * Halts the path follower from the start callback, not from the tick; with no follower set it does
 * nothing.
 */
#include "game/actors/ai/StopMoving.h"

#include "game/actors/agents/AgentPathFollower.h"

namespace vexa {

void StopMoving::OnStart() {
    if (AgentPathFollower* follower = pathfinder.Value()) follower->Stop();
}

void StopMoving::Reflect(engine::bt::TaskBuilder<StopMoving>& t) {
    t.Input("pathfinder", &StopMoving::pathfinder);
}

namespace {
const engine::bt::TaskRegistrar<StopMoving> registrar("StopMoving");
}

}  // namespace vexa
