// A pooled particle effect put where a breakable stood when it breaks, optionally left under this object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class BreakableObject;
class PoolableVFX;

class BreakableDestroyEffect : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<BreakableDestroyEffect>& t);

private:
    void OnBroke(BreakableObject& breakable);

    engine::Ref<BreakableObject> _breakableObject;
    engine::Ref<PoolableVFX> _poolableVfxTemplate;
    bool _setThisAsParent = false;
};

}  // namespace vexa
