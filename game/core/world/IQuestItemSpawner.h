// What the world asks of a quest-item spawner: the item it spawns. It is a `Spawner`, so it registers with the world
// registry as every spawner does and is done once its item is collected.
#pragma once

#include "game/core/types/CurrencyType.h"

namespace vexa {

class IQuestItemSpawner {
public:
    virtual ~IQuestItemSpawner() = default;
    virtual CurrencyType ItemType() const = 0;
};

}  // namespace vexa
