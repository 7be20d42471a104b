// Per-renderer overrides of material properties (floats, colours, matrices and textures by property id), so that one
// renderer can look different without a material of its own.
#pragma once

#include <map>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value) { floats_[id] = value; }
    // 0 when not set.
    float GetFloat(int id) const;
    bool HasFloat(int id) const { return floats_.contains(id); }
    void SetColor(int id, const Color& value) { colors_[id] = value; }
    // Black with no alpha when not set.
    Color GetColor(int id) const;
    bool HasColor(int id) const { return colors_.contains(id); }
    void SetMatrix(int id, const Matrix4x4& value) { matrices_[id] = value; }
    // The identity when not set.
    Matrix4x4 GetMatrix(int id) const;
    bool HasMatrix(int id) const { return matrices_.contains(id); }
    void SetTexture(int id, Texture* value) { textures_[id] = Ref<Texture>(value); }
    // Null when not set, or when the texture was destroyed since.
    Texture* GetTexture(int id) const;
    bool HasTexture(int id) const { return textures_.contains(id); }
    bool isEmpty() const { return floats_.empty() && colors_.empty() && matrices_.empty() && textures_.empty(); }
    void Clear() {
        floats_.clear();
        colors_.clear();
        matrices_.clear();
        textures_.clear();
    }
    bool operator==(const MaterialPropertyBlock&) const = default;

private:
    std::map<int, float> floats_;
    std::map<int, Color> colors_;
    std::map<int, Matrix4x4> matrices_;
    std::map<int, Ref<Texture>> textures_;
};

}  // namespace engine
