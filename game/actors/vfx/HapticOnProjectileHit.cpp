/*
 * Listens to a projectile's hit callback while enabled and, on a hit, compares its own distance to
 * the level's player with a threshold before emitting a pulse. Enable and disable must stay
 * paired, since the callback is given this object's address.
 */
#include "game/actors/vfx/HapticOnProjectileHit.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/EnumRegistrar.h"
#include "engine/reflect/Reflect.h"
#include "framework/device/HapticFeedback.h"
#include "game/actors/player/Player.h"
#include "game/actors/projectiles/Projectile.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/services/The.h"

namespace vexa {

void HapticOnProjectileHit::OnEnable() {
    if (Projectile* projectile = _projectile.Get()) projectile->HitCallback.Add(this, &HapticOnProjectileHit::OnHit);
}

void HapticOnProjectileHit::OnDisable() {
    // The same object and method pair as in the enable identifies the listener to take off; a
    // projectile already gone leaves nothing to undo.
    if (Projectile* projectile = _projectile.Get()) projectile->HitCallback.Remove(this, &HapticOnProjectileHit::OnHit);
}

void HapticOnProjectileHit::OnHit() {
    const ILevelServices* level = The::TryLevelServices();
    // With no level or no player there is nobody to measure against, so the hit passes without a
    // pulse.
    const Player* player = level != nullptr ? level->Player() : nullptr;
    if (player == nullptr) return;
    // A full 3D distance, so height counts too. The limit itself is still in range: with the
    // default, 10.0 pulses and 10.1 does not.
    if (glm::distance(transform().position(), player->transform().position()) > _distanceToPlayerThreshold) return;
    HapticFeedback::Emit(static_cast<int>(_hapticStrength));
}

void HapticOnProjectileHit::Reflect(engine::TypeBuilder<HapticOnProjectileHit>& t) {
    t.Field("_projectile", &HapticOnProjectileHit::_projectile)
        .Field("_distanceToPlayerThreshold", &HapticOnProjectileHit::_distanceToPlayerThreshold)
        .Field("_hapticStrength", &HapticOnProjectileHit::_hapticStrength);
}

namespace {
const engine::EnumRegistrar<HapticStrength> strengthRegistrar("HapticStrength", {{"Low", HapticStrength::Low},
                                                                                 {"Medium", HapticStrength::Medium},
                                                                                 {"High", HapticStrength::High}});
const engine::TypeRegistrar<HapticOnProjectileHit> registrar("HapticOnProjectileHit");
}  // namespace

}  // namespace vexa
