/*
 * Looks up a material's values by name, with a fallback when one is unset, and derives a default
 * colour from the shader's name.
 */
#include "engine/render/Material.h"

#include <charconv>

namespace engine {

Texture* Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second.Get() : nullptr;
}

int Material::GetInt(std::string_view name) const {
    auto it = ints_.find(name);
    return it != ints_.end() ? it->second : 0;
}

Color Material::color() const {
    return color_.value_or(ColorOfName(shader_));
}

void Material::SetBuffer(std::string_view name, const GraphicsBuffer* buffer) {
    // Erasing the entry, not storing null, keeps buffers() down to the names in use.
    if (buffer == nullptr) {
        if (auto it = buffers_.find(name); it != buffers_.end()) buffers_.erase(it);
        return;
    }
    buffers_[std::string(name)] = buffer;
}

const GraphicsBuffer* Material::GetBuffer(std::string_view name) const {
    auto it = buffers_.find(name);
    return it != buffers_.end() ? it->second : nullptr;
}

Color Material::ColorOfName(std::string_view name) {
    const auto hash = name.rfind('#');
    // Seven characters are the mark and six hex digits: "rock#8a7f70" has its mark at 4 and a
    // length of 11. The bytes 138, 127 and 112 give about 0.54, 0.50 and 0.44.
    if (hash != std::string_view::npos && name.size() - hash == 7) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(name.data() + hash + 1, name.data() + name.size(), value, 16);
        // Parsing stops quietly at a character that is no hex digit, so the end has to be checked
        // too.
        if (ec == std::errc() && end == name.data() + name.size())
            return Color{static_cast<float>((value >> 16) & 0xFF) / 255.0f,
                         static_cast<float>((value >> 8) & 0xFF) / 255.0f, static_cast<float>(value & 0xFF) / 255.0f,
                         1.0f};
    }
    return Color{0.75f, 0.75f, 0.75f, 1.0f};
}

}  // namespace engine
