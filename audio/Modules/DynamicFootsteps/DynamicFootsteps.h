// The footsteps module: follows the detection anchor (usually the player) and plays the footstep of the ground
// there when an animation event asks.
#pragma once

#include "audio/Modules/Core/DynamicAudioModuleBase.h"
#include "audio/Modules/DynamicFootsteps/FootstepDetector.h"
#include "audio/Modules/DynamicFootsteps/IDynamicFootsteps.h"
#include "engine/core/Math.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class DynamicFootsteps : public DynamicAudioModuleBase, public IDynamicFootsteps, public FootstepDetector {
public:
    engine::Vector3 footstepOffset{0.0f, 2.0f, 0.0f};

    engine::Transform* ParentTransform() const override { return DynamicAudioModuleBase::ParentTransform(); }
    void SetParentTransform(engine::Transform* parent) override { DynamicAudioModuleBase::SetParentTransform(parent); }
    // Takes the offset under its own parent object; the per-frame follow moves it onto the parent transform next.
    void SetLocalTransform() override;
    void PlayCurrentFootstep() override;
    void Init() override;
    void FixedUpdate() override;

    static void Reflect(engine::TypeBuilder<DynamicFootsteps>& t);

protected:
    const char* ModuleName() const override { return "DynamicFootsteps"; }
};

}  // namespace vexa
