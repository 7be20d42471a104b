/*
 * Describes the engagement settings to the reflection system, on top of those of the settings
 * base.
 */
#include "game/actors/attacks/AttackBehaviorComponentData.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

void AttackBehaviorComponentData::Reflect(engine::TypeBuilder<AttackBehaviorComponentData>& t) {
    // Names are matched as text: this type spells `_deAggroRange` with a capital A, while
    // AttackBehaviorComponent registers `_deaggroRange`, so the two cannot be swapped.
    t.Base<AgentBehaviorComponentData>()
        .Field("_attackData", &AttackBehaviorComponentData::_attackData)
        .Field("_attacks", &AttackBehaviorComponentData::_attacks)
        .Field("_aggroRange", &AttackBehaviorComponentData::_aggroRange)
        .Field("_deAggroRange", &AttackBehaviorComponentData::_deAggroRange)
        .Field("_turnSpeed", &AttackBehaviorComponentData::_turnSpeed)
        .Field("_detectEnemyAnimation", &AttackBehaviorComponentData::_detectEnemyAnimation);
}

namespace {
const engine::TypeRegistrar<AttackBehaviorComponentData> registrar("AttackBehaviorComponentData");
}

}  // namespace vexa
