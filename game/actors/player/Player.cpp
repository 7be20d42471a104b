#include "game/actors/player/Player.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"

namespace vexa {

void Player::ToggleForUpgradeSequence(bool value) {
    engine::Time::SetTimeScale(value ? 0.0f : 1.0f);
}

void Player::Reflect(engine::TypeBuilder<Player>& t) {
    t.Base<Unit>();
}

namespace {
const engine::TypeRegistrar<Player> registrar("Player");
}

}  // namespace vexa
