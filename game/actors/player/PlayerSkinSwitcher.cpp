#include "game/actors/player/PlayerSkinSwitcher.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void PlayerSkinSwitcher::Init(Player&) {}

void PlayerSkinSwitcher::Evolve(bool) {}

void PlayerSkinSwitcher::Reflect(engine::TypeBuilder<PlayerSkinSwitcher>&) {}

namespace {
const engine::TypeRegistrar<PlayerSkinSwitcher> registrar("PlayerSkinSwitcher");
}

}  // namespace vexa
