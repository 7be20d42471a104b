// A shader by name with the values it is drawn with. Made in code; headless, a draw runs the shader's program when
// one is registered (Graphics).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class GraphicsBuffer;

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
    // The colour the shader draws with: "_Color" when set, else the one the shader's name ends in ("rock#8a7f70"),
    // else a light grey.
    Color color() const;
    void SetColor(const Color& value) { color_ = value; }
    // Per-instance data a shader reads by name ("_ItemBuffer"); null takes it away. Not owned: the caller keeps it
    // alive while it is set.
    void SetBuffer(std::string_view name, const GraphicsBuffer* buffer);
    const GraphicsBuffer* GetBuffer(std::string_view name) const;
    const std::map<std::string, const GraphicsBuffer*, std::less<>>& buffers() const { return buffers_; }

    // The colour a material of that name draws with when nothing else sets one.
    static Color ColorOfName(std::string_view name);

private:
    std::string shader_;
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::map<std::string, int, std::less<>> ints_;
    std::optional<Color> color_;
    std::map<std::string, const GraphicsBuffer*, std::less<>> buffers_;
};

}  // namespace engine
