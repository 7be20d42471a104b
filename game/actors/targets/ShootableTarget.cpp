/*
 * Registers the marker's type and reflects its two fields, the target and the permission for
 * secondary weapons, which is off by default.
 */
#include "game/actors/targets/ShootableTarget.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void ShootableTarget::Reflect(engine::TypeBuilder<ShootableTarget>& t) {
    t.Field("_target", &ShootableTarget::_target)
        .Field("_canBeShootBySecondaryWeapons", &ShootableTarget::_canBeShootBySecondaryWeapons);
}

namespace {
const engine::TypeRegistrar<ShootableTarget> registrar("ShootableTarget");
}

}  // namespace vexa
