/*
 * Tints a base colour from a renderer's property block, for materials declared beforehand by name.
 * Declare stores the ids of the amount and colour properties, and Apply finds them through the
 * renderer's material; a gap anywhere on that path returns the base colour unchanged.
 */
#include "engine/app/MaterialTint.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/app/Shader.h"
#include "engine/core/ProcessState.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

struct Tint {
    int amount = 0;
    int color = 0;
};

std::map<std::string, Tint, std::less<>>& Tints() {
    static std::map<std::string, Tint, std::less<>> tints;
    return tints;
}

const ProcessReset reset{[] { MaterialTint::ResetForTests(); }};

}  // namespace

void MaterialTint::Declare(std::string_view material, std::string_view amountProperty, std::string_view colorProperty) {
    // Declaring a material again replaces its earlier pair.
    Tints()[std::string(material)] = Tint{Shader::PropertyToID(amountProperty), Shader::PropertyToID(colorProperty)};
}

Color MaterialTint::Apply(const Renderer* renderer, const Color& base) {
    if (renderer == nullptr || !renderer->HasPropertyBlock()) return base;
    const auto& tints = Tints();
    auto it = tints.find(renderer->material());
    if (it == tints.end()) return base;
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    if (!block.HasFloat(it->second.amount) || !block.HasColor(it->second.color)) return base;
    const float t = std::clamp(block.GetFloat(it->second.amount), 0.0f, 1.0f);
    const Color to = block.GetColor(it->second.color);
    // A base red of 0.2, a tint red of 1.0 and an amount of 0.25 give 0.4. Alpha stays that of the
    // base, so tinting never changes transparency.
    return Color{base.r + (to.r - base.r) * t, base.g + (to.g - base.g) * t, base.b + (to.b - base.b) * t, base.a};
}

void MaterialTint::ResetForTests() {
    Tints().clear();
}

}  // namespace engine
