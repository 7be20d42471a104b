/*
 * Reads overrides by id with a neutral fallback, using find so that a read never adds an entry.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

float MaterialPropertyBlock::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it != floats_.end() ? it->second : 0.0f;
}

Color MaterialPropertyBlock::GetColor(int id) const {
    auto it = colors_.find(id);
    return it != colors_.end() ? it->second : Color::Clear();
}

Matrix4x4 MaterialPropertyBlock::GetMatrix(int id) const {
    auto it = matrices_.find(id);
    return it != matrices_.end() ? it->second : Matrix4x4(1.0f);
}

Texture* MaterialPropertyBlock::GetTexture(int id) const {
    auto it = textures_.find(id);
    // A destroyed texture keeps its entry, so HasTexture can be true while this gives null.
    return it != textures_.end() ? it->second.Get() : nullptr;
}

}  // namespace engine
