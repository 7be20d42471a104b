/*
 * Spawns a pooled ground effect at the stepping leg's bone. A call picks the bone, finds the
 * poolable component on the template's root, takes an instance from the gameplay pool and places
 * it; the instance later returns by itself.
 */
#include "game/core/vfx/StepEffects.h"

#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/core/vfx/PoolableVFX.h"

namespace vexa {

void StepEffects::PlayStepEffect(bool leftLeg) {
    const engine::Transform* bone = leftLeg ? _leftLegBone.Get() : _rightLegBone.Get();
    // Checked before spawning, so no instance leaves the pool without a place to go.
    if (bone == nullptr) return;
    const engine::Template* source = _groundStep.Get();
    engine::SceneObject* root = source != nullptr ? source->root() : nullptr;
    PoolableVFX* step = root != nullptr ? PoolableVFX::CreateForGameplay(root->GetComponent<PoolableVFX>()) : nullptr;
    if (step == nullptr) return;
    step->transform().SetPosition(bone->position());
    // Rotation comes from this object, not the bone, so the effect ignores the foot's tilt.
    step->transform().SetRotation(transform().rotation());
}

void StepEffects::Reflect(engine::TypeBuilder<StepEffects>& t) {
    t.Field("_leftLegBone", &StepEffects::_leftLegBone)
        .Field("_rightLegBone", &StepEffects::_rightLegBone)
        .Field("_groundStep", &StepEffects::_groundStep)
        .Method("PlayStepEffect", &StepEffects::PlayStepEffect);
}

namespace {
const engine::TypeRegistrar<StepEffects> registrar("StepEffects");
}

}  // namespace vexa
