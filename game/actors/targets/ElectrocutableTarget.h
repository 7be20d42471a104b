// `ElectrocutableTarget`: a marker by which a target declares that electrocutors may zap its target.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/targets/ITargetable.h"
#include "game/actors/targets/Target.h"

namespace vexa {

class ElectrocutableTarget : public engine::Component, public ITargetable {
public:
    vexa::Target* TargetableTarget() const override { return _target.Get(); }

    static void Reflect(engine::TypeBuilder<ElectrocutableTarget>& t);

private:
    engine::Ref<vexa::Target> _target;
};

}  // namespace vexa
