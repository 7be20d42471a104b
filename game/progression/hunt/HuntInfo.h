// What the editor says of one hunt: its name and icon for the hunts list, its energy price, its main currency (which
// decides the camps' special loot) and the quest whose claim opens it.
#pragma once

#include <string>

#include "engine/reflect/TypeBuilderFwd.h"
#include "game/core/config/SpriteRef.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

struct HuntInfo {
    std::string name;
    SpriteRef icon;
    int entryCost = 0;
    CurrencyType mainLoot = CurrencyType::Meat;
    // A quest id; empty: open from the start.
    std::string questToUnlock;

    static void Reflect(engine::TypeBuilder<HuntInfo>& t);
};

}  // namespace vexa
