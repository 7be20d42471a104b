#include "game/actors/player/PlayerWeaponSwitcher.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void PlayerWeaponSwitcher::UpdatePlayerWeapons() {}

void PlayerWeaponSwitcher::Reflect(engine::TypeBuilder<PlayerWeaponSwitcher>&) {}

namespace {
const engine::TypeRegistrar<PlayerWeaponSwitcher> registrar("PlayerWeaponSwitcher");
}

}  // namespace vexa
