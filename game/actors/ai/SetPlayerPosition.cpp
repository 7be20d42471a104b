/*
 * Takes the player's position, moves it to a walkable point and stores that in a shared variable,
 * all in one tick.
 */
#include "game/actors/ai/SetPlayerPosition.h"

#include "engine/core/Transform.h"
#include "game/actors/player/Player.h"

namespace vexa {

engine::bt::TaskStatus SetPlayerPosition::OnTick() {
    const Player* p = player.Value();
    // With no player the position keeps its last value.
    if (p == nullptr) return engine::bt::TaskStatus::Failure;
    position.SetValue(NearestWalkable(p->transform().position()));
    return engine::bt::TaskStatus::Success;
}

void SetPlayerPosition::Reflect(engine::bt::TaskBuilder<SetPlayerPosition>& t) {
    t.Input("position", &SetPlayerPosition::position).Input("player", &SetPlayerPosition::player);
}

namespace {
const engine::bt::TaskRegistrar<SetPlayerPosition> registrar("SetPlayerPosition");
}

}  // namespace vexa
