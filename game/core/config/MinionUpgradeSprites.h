// `MinionUpgradeSprites`: one minion type's upgrade icons by level index.
#pragma once

#include <vector>

#include "game/core/config/SpriteRef.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

struct MinionUpgradeSprites {
    std::vector<SpriteRef> sprites;

    // 0-based, clamped into the list; none for an empty list.
    SpriteRef GetUpgradeSprite(int levelIndex) const;

    bool operator==(const MinionUpgradeSprites&) const = default;
    static void Reflect(engine::TypeBuilder<MinionUpgradeSprites>& t);
};

}  // namespace vexa
