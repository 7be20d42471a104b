/*
 * Opens and closes the player's guns according to the targets inside a trigger sphere. Init sizes
 * the sphere from the shooting action, the trigger callbacks keep the target tracker up to date,
 * and Update turns the tracker's answer into open or close calls. The player's death and the end
 * of a hunt empty the tracker. Before Init, Update does nothing, though the callbacks already
 * record targets.
 */
#include "game/actors/player/PlayerWeaponsInitializer.h"

#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerBaseWeapon.h"
#include "game/actors/player/PlayerShootAction.h"
#include "game/core/level/HuntState.h"

namespace vexa {

void PlayerWeaponsInitializer::Init(PlayerShootAction& shootAction) {
    _shootAction = &shootAction;
    if (engine::SphereCollider* trigger = _trigger.Get()) {
        // The collider takes the layers to ignore, so the target mask is inverted: targets on
        // layers 1 and 2 exclude all layers but those two.
        trigger->SetExcludeLayers(engine::LayerMask{~shootAction.GetTargetLayers()});
        // A range of 8 with the default extra radius of 1 gives 9, so guns can open before a
        // target comes into range. The range is read once, so a later change needs another Init.
        trigger->SetRadius(shootAction.GetAttackRange() + _triggerAdditionalRadius);
    }
    isInitialized = true;
}

void PlayerWeaponsInitializer::OnEnable() {
    // Each handler added here needs its match in OnDisable, or the shared events would go on
    // calling a disabled component.
    Player::Died.Add(this, &PlayerWeaponsInitializer::ClearTargets);
    HuntState::HuntExited.Add(this, &PlayerWeaponsInitializer::ClearTargets);
}

void PlayerWeaponsInitializer::OnDisable() {
    Player::Died.Remove(this, &PlayerWeaponsInitializer::ClearTargets);
    HuntState::HuntExited.Remove(this, &PlayerWeaponsInitializer::ClearTargets);
}

void PlayerWeaponsInitializer::OnTriggerEnter(engine::Collider& other) {
    if (Target* target = ShootableTargetTracker::TargetOf(other)) _shootableTargets.Add(*target);
}

void PlayerWeaponsInitializer::OnTriggerExit(engine::Collider& other) {
    // An exit that follows a clear or the target's death finds no entry, and Remove then does
    // nothing.
    if (Target* target = ShootableTargetTracker::TargetOf(other)) _shootableTargets.Remove(*target);
}

void PlayerWeaponsInitializer::Update() {
    if (!isInitialized) return;
    const PlayerShootAction* action = _shootAction.Get();
    if (action == nullptr) return;
    const bool open = _shootableTargets.AnyViable();
    // A slot whose level is not reached counts as null, so its gun is neither opened nor closed
    // below.
    PlayerBaseWeapon* primary = PlayerShootAction::IsPrimaryWeaponLevelReached() ? action->PrimaryWeapon() : nullptr;
    PlayerBaseWeapon* secondary = PlayerShootAction::IsSecondaryLevelReached() ? action->SecondaryWeapon() : nullptr;
    for (PlayerBaseWeapon* weapon : {primary, secondary}) {
        if (weapon == nullptr) continue;
        if (open) {
            weapon->OpenWeapon();
        } else {
            weapon->CloseWeapon();
        }
    }
}

void PlayerWeaponsInitializer::Reflect(engine::TypeBuilder<PlayerWeaponsInitializer>& t) {
    t.Field("_trigger", &PlayerWeaponsInitializer::_trigger)
        .Field("_triggerAdditionalRadius", &PlayerWeaponsInitializer::_triggerAdditionalRadius);
}

namespace {
const engine::TypeRegistrar<PlayerWeaponsInitializer> registrar("PlayerWeaponsInitializer");
}

}  // namespace vexa
