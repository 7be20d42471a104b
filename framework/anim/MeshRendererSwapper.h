// Switches an object's mesh and material together (the upgrade levels of a building or of gear).
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "framework/anim/MeshVisual.h"
#include "framework/anim/SwapperGeneric.h"

namespace vexa {

class MeshRendererSwapper : public SwapperGeneric<MeshVisual> {
public:
    static void Reflect(engine::TypeBuilder<MeshRendererSwapper>& t);

protected:
    void HandleSwap(const MeshVisual& value) override;

private:
    engine::Ref<engine::MeshFilter> _filter;
    engine::Ref<engine::Renderer> _renderer;
};

}  // namespace vexa
