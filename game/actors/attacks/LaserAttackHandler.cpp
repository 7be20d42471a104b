/*
 * Ties a laser weapon's scene object to the attack's lifetime: starting sets it up and switches it
 * on, a commit lets it deal damage, and ending switches it off. The weapon is looked up each time,
 * so one that has been destroyed is skipped.
 */
#include "game/actors/attacks/LaserAttackHandler.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/hazards/LaserWeapon.h"
#include "game/actors/targets/IAttackInfoProvider.h"

namespace vexa {

void LaserAttackHandler::SetAttacker(IAttackInfoProvider* attacker) {
    _attacker = attacker;
}

void LaserAttackHandler::OnAttackStarted() {
    LaserWeapon* weapon = _laserWeapon.Get();
    if (weapon == nullptr) {
        if (AIAgent* a = agent.Get())
            engine::Log::ErrorOnce("LaserAttackHandler.NoWeapon." + a->sceneObject().name(),
                                   "Agent " + a->sceneObject().name() +
                                       " has a laser attack handler without _laserWeapon: its attacks hurt nobody.",
                                   a);
        return;
    }
    // The attacker is set before the beam is switched on, so it is already known when the weapon
    // becomes active.
    if (IAttackInfoProvider* attacker = _attacker.Get()) weapon->Setup(*attacker);
    weapon->sceneObject().SetActive(true);
}

// Runs on completion, cancellation, replacement and module destruction alike, so the beam goes
// dark on each of them.
void LaserAttackHandler::OnAttackEnded() {
    if (LaserWeapon* weapon = _laserWeapon.Get()) weapon->sceneObject().SetActive(false);
}

void LaserAttackHandler::HandleAttack() {
    if (LaserWeapon* weapon = _laserWeapon.Get()) weapon->DealDamage();
}

void LaserAttackHandler::Reflect(engine::TypeBuilder<LaserAttackHandler>& t) {
    t.Base<AttackModuleHandler>().Field("_laserWeapon", &LaserAttackHandler::_laserWeapon);
}

namespace {
const engine::TypeRegistrar<LaserAttackHandler> registrar("LaserAttackHandler");
}

}  // namespace vexa
