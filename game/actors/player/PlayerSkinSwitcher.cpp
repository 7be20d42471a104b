#include "game/actors/player/PlayerSkinSwitcher.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/player/Player.h"

namespace vexa {

void PlayerSkinSwitcher::Init(Player& player) {
    _player = &player;
    Swap(Player::EvolutionIndex());
}

void PlayerSkinSwitcher::Evolve(bool animate) {
    Swap(Player::EvolutionIndex());
    if (animate && _player.Get() != nullptr) PlayEvolveAnimation();
}

void PlayerSkinSwitcher::Swap(int) {}

void PlayerSkinSwitcher::PlayEvolveAnimation() {
    EvolveForSound.Raise();
}

void PlayerSkinSwitcher::Reflect(engine::TypeBuilder<PlayerSkinSwitcher>&) {}

namespace {
const engine::TypeRegistrar<PlayerSkinSwitcher> registrar("PlayerSkinSwitcher");
}

}  // namespace vexa
