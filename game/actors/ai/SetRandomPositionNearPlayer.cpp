/*
 * Offsets the player's position by a random ring point and stores the walkable point nearest to
 * the result.
 */
#include "game/actors/ai/SetRandomPositionNearPlayer.h"

#include "engine/core/Transform.h"
#include "framework/utils/Utils.h"
#include "game/actors/player/Player.h"

namespace vexa {

engine::bt::TaskStatus SetRandomPositionNearPlayer::OnTick() {
    const Player* p = player.Value();
    if (p == nullptr) return engine::bt::TaskStatus::Failure;
    // The 2 to 3 unit range holds for the offset before snapping, so the stored point may lie
    // nearer or farther. Each tick draws anew.
    position.SetValue(NearestWalkable(p->transform().position() + Utils::RandomPointInAnnulusVector3(2.0f, 3.0f)));
    return engine::bt::TaskStatus::Success;
}

void SetRandomPositionNearPlayer::Reflect(engine::bt::TaskBuilder<SetRandomPositionNearPlayer>& t) {
    t.Input("player", &SetRandomPositionNearPlayer::player).Input("position", &SetRandomPositionNearPlayer::position);
}

namespace {
const engine::bt::TaskRegistrar<SetRandomPositionNearPlayer> registrar("SetRandomPositionNearPlayer");
}

}  // namespace vexa
