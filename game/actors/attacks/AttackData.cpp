/*
 * Binds each private field of an attack asset to a name for the reflection system and registers
 * the type. No attack logic runs here; the values are read back through the getters.
 */
#include "game/actors/attacks/AttackData.h"

#include "engine/reflect/Reflect.h"
#include "game/actors/animation/Animation.h"

namespace vexa {

// Being a static member gives this function access to the private fields, which a free function
// would not have. All the class's data members are listed, so a new one needs its own entry here
// to be visible to reflection.
void AttackData::Reflect(engine::TypeBuilder<AttackData>& t) {
    t.Field("_animation", &AttackData::_animation)
        .Field("_attackSfx", &AttackData::_attackSfx)
        .Field("_damageMultiplier", &AttackData::_damageMultiplier)
        .Field("_attackRange", &AttackData::_attackRange)
        .Field("_attackLoops", &AttackData::_attackLoops)
        .Field("_canBeCancelled", &AttackData::_canBeCancelled)
        .Field("_turnWhileAttacking", &AttackData::_turnWhileAttacking)
        .Field("_turnSpeedWhileAttacking", &AttackData::_turnSpeedWhileAttacking)
        .Field("_attackAngle", &AttackData::_attackAngle)
        .Field("_delay", &AttackData::_delay)
        .Field("_finalizeAttackDelayNormalized", &AttackData::_finalizeAttackDelayNormalized)
        .Field("_animationStartSfx", &AttackData::_animationStartSfx)
        .Field("_attackIndicator", &AttackData::_attackIndicator)
        .Field("_preAttackBehavior", &AttackData::_preAttackBehavior)
        .Field("_postAttackBehavior", &AttackData::_postAttackBehavior)
        .Field("_attackBehavior", &AttackData::_attackBehavior)
        .Field("_immuneDuringAttack", &AttackData::_immuneDuringAttack)
        .Field("_attackDelaysNormalized", &AttackData::_attackDelaysNormalized);
}

namespace {
// A namespace-scope object, so registration happens through its constructor without any explicit
// call.
const engine::TypeRegistrar<AttackData> registrar("AttackData");
}

}  // namespace vexa
