// Base of what draws an object: the material it draws with. Nothing is drawn headless; until a renderer exists the
// material is kept by name for the game and its tests to read.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

template <class T>
class TypeBuilder;

class Renderer : public Component {
public:
    const std::string& material() const { return material_; }
    void SetMaterial(std::string material) { material_ = std::move(material); }

    bool HasPropertyBlock() const { return propertyBlock_.has_value(); }
    // The renderer's own block, or an empty one when it has none.
    void GetPropertyBlock(MaterialPropertyBlock& block) const {
        block = propertyBlock_.value_or(MaterialPropertyBlock{});
    }
    // Null takes the renderer's block away.
    void SetPropertyBlock(const MaterialPropertyBlock* block) {
        if (block != nullptr) {
            propertyBlock_ = *block;
        } else {
            propertyBlock_.reset();
        }
    }

    static void Reflect(TypeBuilder<Renderer>& t);

protected:
    Renderer() = default;

private:
    std::string material_;
    std::optional<MaterialPropertyBlock> propertyBlock_;
};

}  // namespace engine
