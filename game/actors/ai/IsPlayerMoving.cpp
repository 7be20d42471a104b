/*
 * Reads the movement state through the player's controller on each tick, without storing anything.
 * A missing player or a missing controller counts as not moving, so Failure covers those cases as
 * well as a player at rest.
 */
#include "game/actors/ai/IsPlayerMoving.h"

#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerMovementController.h"

namespace vexa {

engine::bt::TaskStatus IsPlayerMoving::OnTick() {
    const Player* p = player.Value();
    const PlayerMovementController* movement = p != nullptr ? p->MovementController() : nullptr;
    return movement != nullptr && movement->IsMoving() ? engine::bt::TaskStatus::Success
                                                       : engine::bt::TaskStatus::Failure;
}

void IsPlayerMoving::Reflect(engine::bt::TaskBuilder<IsPlayerMoving>& t) {
    t.Input("player", &IsPlayerMoving::player);
}

namespace {
const engine::bt::TaskRegistrar<IsPlayerMoving> registrar("IsPlayerMoving");
}

}  // namespace vexa
