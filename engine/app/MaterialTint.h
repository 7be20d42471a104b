// What a material's shader does with a flash: the renderer's property block holds an amount (0 to 1) that mixes the
// drawn colour toward the block's colour. The content declares it per material, as the shader asset would.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Renderer;

class MaterialTint {
public:
    static void Declare(std::string_view material, std::string_view amountProperty, std::string_view colorProperty);
    // The colour `renderer` draws over `base`: `base` when the renderer is null, its material declares no tint or
    // its block sets none.
    static Color Apply(const Renderer* renderer, const Color& base);

    static void ResetForTests();
};

}  // namespace engine
