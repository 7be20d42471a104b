/*
 * Registers melee data, which adds no fields; its type alone selects the melee handler.
 */
#include "game/actors/attacks/MeleeAttackData.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void MeleeAttackData::Reflect(engine::TypeBuilder<MeleeAttackData>& t) {
    t.Base<AttackData>();
}

namespace {
const engine::TypeRegistrar<MeleeAttackData> registrar("MeleeAttackData");
}

}  // namespace vexa
