// How a batch of instances is drawn: its material, the world box that stands for the whole batch when culling, the
// shadow mode and per-draw property overrides.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Material;

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

struct RenderParams {
    explicit RenderParams(const Material* mat) : material(mat) {}

    const Material* material = nullptr;
    Bounds worldBounds{Vector3(0.0f), Vector3(0.5f)};
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    const MaterialPropertyBlock* matProps = nullptr;
};

}  // namespace engine
