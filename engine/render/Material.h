// A shader by name with the values it is drawn with. Made in code; headless, a draw runs the shader's program when
// one is registered (Graphics).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
public:
    explicit Material(std::string shader) : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    void SetTexture(std::string_view name, Texture* texture) { textures_[std::string(name)] = Ref<Texture>(texture); }
    // Null when unset or gone.
    Texture* GetTexture(std::string_view name) const;
    void SetInt(std::string_view name, int value) { ints_[std::string(name)] = value; }
    // 0 when unset.
    int GetInt(std::string_view name) const;

private:
    std::string shader_;
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::map<std::string, int, std::less<>> ints_;
};

}  // namespace engine
