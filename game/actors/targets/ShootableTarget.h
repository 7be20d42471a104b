// `ShootableTarget`: a marker by which a target declares that guns may fire at it, and whether secondary guns may.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/targets/ITargetable.h"
#include "game/actors/targets/Target.h"

namespace vexa {

class ShootableTarget : public engine::Component, public ITargetable {
public:
    vexa::Target* TargetableTarget() const override { return _target.Get(); }
    bool CanBeShootBySecondaryWeapons() const { return _canBeShootBySecondaryWeapons; }

    static void Reflect(engine::TypeBuilder<ShootableTarget>& t);

private:
    engine::Ref<vexa::Target> _target;
    bool _canBeShootBySecondaryWeapons = false;
};

}  // namespace vexa
