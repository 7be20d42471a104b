// `SpellAttackData`: an attack that casts a spell at the caster or at the target.
#pragma once

#include "engine/core/Math.h"
#include "game/actors/attacks/AttackData.h"
#include "game/core/types/SpellType.h"

namespace vexa {

class SpellAttackData : public AttackData {
public:
    enum class CastPosition : int {
        Caster = 0,
        Target = 1,
    };

    vexa::SpellType SpellType() const { return _spellType; }
    CastPosition Position() const { return _castPosition; }
    engine::LayerMask LayersToTarget() const { return _layersToTarget; }
    bool AttachToTarget() const { return _attachToTarget; }

    static void Reflect(engine::TypeBuilder<SpellAttackData>& t);

private:
    vexa::SpellType _spellType = vexa::SpellType::StaffSlam;
    CastPosition _castPosition = CastPosition::Caster;
    engine::LayerMask _layersToTarget;
    bool _attachToTarget = false;
};

}  // namespace vexa
