/*
 * Exposes the five settings of a ranged attack to reflection by name, on top of what `AttackData`
 * declares, and registers the type while the program's static objects are being constructed.
 */
#include "game/actors/attacks/RangedAttackData.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void RangedAttackData::Reflect(engine::TypeBuilder<RangedAttackData>& t) {
    t.Base<AttackData>()
        .Field("_targetLayers", &RangedAttackData::_targetLayers)
        .Field("_projectileType", &RangedAttackData::_projectileType)
        .Field("_showLandingVisual", &RangedAttackData::_showLandingVisual)
        .Field("_shootBelowTarget", &RangedAttackData::_shootBelowTarget)
        .Field("_aimAtTarget", &RangedAttackData::_aimAtTarget);
}

namespace {
const engine::TypeRegistrar<RangedAttackData> registrar("RangedAttackData");
}

}  // namespace vexa
