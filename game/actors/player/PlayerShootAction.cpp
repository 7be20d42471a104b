#include "game/actors/player/PlayerShootAction.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/player/PlayerBaseWeapon.h"

namespace vexa {

void PlayerShootAction::SetPrimaryWeapon(PlayerBaseWeapon* weapon) {
    _primaryWeapon = weapon;
    if (weapon != nullptr) weapon->InitializeWeapon(*this);
}

void PlayerShootAction::SetSecondaryWeapon(PlayerBaseWeapon* weapon) {
    _secondaryWeapon = weapon;
    if (weapon != nullptr) weapon->InitializeWeapon(*this);
}

void PlayerShootAction::Reflect(engine::TypeBuilder<PlayerShootAction>&) {}

namespace {
const engine::TypeRegistrar<PlayerShootAction> registrar("PlayerShootAction");
}

}  // namespace vexa
