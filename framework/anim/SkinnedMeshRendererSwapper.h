// Switches a skinned (boned) model's mesh and material together, keeping its bones.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/anim/MeshVisual.h"
#include "framework/anim/SwapperGeneric.h"

namespace vexa {

class SkinnedMeshRendererSwapper : public SwapperGeneric<MeshVisual> {
public:
    static void Reflect(engine::TypeBuilder<SkinnedMeshRendererSwapper>& t);

protected:
    void HandleSwap(const MeshVisual& value) override;

private:
    engine::Ref<engine::SkinnedMeshRenderer> _renderer;
};

}  // namespace vexa
