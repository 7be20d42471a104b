// A source of one flat list of loot.
#pragma once

#include <vector>

#include "game/core/loot/Loot.h"

namespace vexa {

class ILootProvider {
public:
    virtual ~ILootProvider() = default;
    virtual std::vector<Loot> GetLoot() const = 0;
};

}  // namespace vexa
