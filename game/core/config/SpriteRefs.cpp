#include "game/core/config/SpriteRefs.h"

#include <memory>

#include "engine/content/Assets.h"
#include "engine/ui/Sprite.h"

namespace vexa {

engine::Sprite* SpriteRefs::Resolve(const SpriteRef& name) {
    if (name.empty()) return nullptr;
    // Kept among the assets, so a reset of the content between runs lets go of them too.
    const std::string path = "assets/sprites/named/" + name + ".json";
    if (auto loaded = engine::Assets::Load<engine::Sprite>(path)) return *loaded;
    auto sprite = std::make_unique<engine::Sprite>();
    sprite->spriteName = name;
    return static_cast<engine::Sprite*>(engine::Assets::Add(path, std::move(sprite)));
}

}  // namespace vexa
