/*
 * Copies the player variable into the target variable and reports whether that gave a target.
 */
#include "game/actors/ai/TargetPlayer.h"

#include "game/actors/player/Player.h"

namespace vexa {

engine::bt::TaskStatus TargetPlayer::OnTick() {
    // Written even when the player is null, which clears an earlier target before the tick fails.
    target.SetValue(player.Value());
    return target.Value() != nullptr ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

void TargetPlayer::Reflect(engine::bt::TaskBuilder<TargetPlayer>& t) {
    t.Input("player", &TargetPlayer::player).Input("target", &TargetPlayer::target);
}

namespace {
const engine::bt::TaskRegistrar<TargetPlayer> registrar("TargetPlayer");
}

}  // namespace vexa
