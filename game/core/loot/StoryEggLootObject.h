// `StoryEggLootObject`: a pickup that stays where it is once collected (no icons, not pooled again); authored logic
// decides what becomes of it. Its worth leaves the reserve at once, since no icon will land to release it.
#pragma once

#include "game/core/loot/LootObject.h"

namespace vexa {

class StoryEggLootObject : public LootObject {
public:
    void Travel() override;

    static void Reflect(engine::TypeBuilder<StoryEggLootObject>& t);
};

}  // namespace vexa
