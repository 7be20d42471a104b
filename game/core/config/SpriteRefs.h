// The picture a configuration names, as a sprite an image can show: one shared sprite per name, made on first use,
// so every image showing "break_power_2" holds the same sprite.
#pragma once

#include "game/core/config/SpriteRef.h"

namespace engine {
class Sprite;
}

namespace vexa {

class SpriteRefs {
public:
    // Null for an empty name.
    static engine::Sprite* Resolve(const SpriteRef& name);
};

}  // namespace vexa
