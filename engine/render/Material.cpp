#include "engine/render/Material.h"

namespace engine {

Texture* Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second.Get() : nullptr;
}

int Material::GetInt(std::string_view name) const {
    auto it = ints_.find(name);
    return it != ints_.end() ? it->second : 0;
}

}  // namespace engine
