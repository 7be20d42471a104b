// A loot source whose steps change at run time (a camp's loot follows its units).
#pragma once

#include "engine/core/Event.h"
#include "game/actors/loot/ILootConfigProvider.h"

namespace vexa {

class IDynamicLootConfigProvider : public ILootConfigProvider {
public:
    // Raised when the steps have changed.
    engine::Event<> LootChanged;
};

}  // namespace vexa
