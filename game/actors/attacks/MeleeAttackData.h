// `MeleeAttackData`: an attack that damages its target directly at each commit.
#pragma once

#include "game/actors/attacks/AttackData.h"

namespace vexa {

class MeleeAttackData : public AttackData {
public:
    static void Reflect(engine::TypeBuilder<MeleeAttackData>& t);
};

}  // namespace vexa
