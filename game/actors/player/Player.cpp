#include "game/actors/player/Player.h"

#include "engine/core/Time.h"

namespace vexa {

void Player::ToggleForUpgradeSequence(bool value) {
    engine::Time::SetTimeScale(value ? 0.0f : 1.0f);
}

}  // namespace vexa
