// A source of an object's loot divided into ordered steps, which a `LootDropper` spreads over the object's health.
#pragma once

#include <vector>

#include "game/core/loot/Loot.h"

namespace vexa {

class ILootConfigProvider {
public:
    virtual ~ILootConfigProvider() = default;
    // The steps in drop order.
    virtual std::vector<std::vector<Loot>> GetLootConfig() const = 0;
};

}  // namespace vexa
