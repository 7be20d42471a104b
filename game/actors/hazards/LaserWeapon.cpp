/*
 * Deals one hit per arming: DealDamage sets the flag, and the first OnHit that finds a Unit while
 * the attacker still exists clears it and passes the attacker to that unit.
 */
#include "game/actors/hazards/LaserWeapon.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/Reflect.h"
#include "game/actors/targets/Unit.h"

namespace vexa {

void LaserWeapon::Setup(IAttackInfoProvider& attacker) {
    _attacker = attacker;
    _canDealDamage = false;
}

void LaserWeapon::OnHit(const engine::RaycastHit& hit) {
    if (!_canDealDamage) return;
    engine::SceneObject* object = hit.sceneObject();
    Unit* unit = object != nullptr ? object->GetComponent<Unit>() : nullptr;
    if (unit == nullptr) return;
    IAttackInfoProvider* attacker = _attacker.Get();
    if (attacker == nullptr) return;
    // Cleared only after unit and attacker are found, so a beam striking scenery stays armed for a
    // later hit.
    _canDealDamage = false;
    unit->TakeDamage(*attacker);
}

void LaserWeapon::Reflect(engine::TypeBuilder<LaserWeapon>& t) {
    t.Base<Laser>().Method("DealDamage", &LaserWeapon::DealDamage);
}

namespace {
const engine::TypeRegistrar<LaserWeapon> registrar("LaserWeapon");
}

}  // namespace vexa
