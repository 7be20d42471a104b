/*
 * Spawns a pooled effect when the referenced breakable raises Broke and gives it this object's
 * position, rotation and local scale. The subscription lasts from Awake to OnDestroy, so disabling
 * the component in between does not drop it.
 */
#include "game/actors/breakables/BreakableDestroyEffect.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeRegistrar.h"
#include "game/actors/breakables/BreakableObject.h"
#include "game/core/vfx/PoolableVFX.h"

namespace vexa {

void BreakableDestroyEffect::Awake() {
    if (BreakableObject* breakable = _breakableObject.Get())
        breakable->Broke.Add(this, &BreakableDestroyEffect::OnBroke);
}

void BreakableDestroyEffect::OnDestroy() {
    if (BreakableObject* breakable = _breakableObject.Get())
        breakable->Broke.Remove(this, &BreakableDestroyEffect::OnBroke);
}

void BreakableDestroyEffect::OnBroke(BreakableObject&) {
    PoolableVFX* vfx = PoolableVFX::CreateForGameplay(_poolableVfxTemplate.Get());
    // With no effect instance to place, the break simply passes without one.
    if (vfx == nullptr) return;
    engine::Transform& effect = vfx->transform();
    // Parenting comes before the pose is written, so whatever SetParent does to position and
    // rotation is overwritten by this object's own.
    if (_setThisAsParent) effect.SetParent(&transform());
    effect.SetPositionAndRotation(transform().position(), transform().rotation());
    effect.SetLocalScale(transform().localScale());
}

void BreakableDestroyEffect::Reflect(engine::TypeBuilder<BreakableDestroyEffect>& t) {
    t.Field("_breakableObject", &BreakableDestroyEffect::_breakableObject)
        .Field("_poolableVfxTemplate", &BreakableDestroyEffect::_poolableVfxTemplate)
        .Field("_setThisAsParent", &BreakableDestroyEffect::_setThisAsParent);
}

namespace {
const engine::TypeRegistrar<BreakableDestroyEffect> registrar("BreakableDestroyEffect");
}

}  // namespace vexa
