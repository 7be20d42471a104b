// `LootDrop`: turns a list of loot into auto-collected pickups at a point, a large amount spread over time. The
// whole amount is put in the wallet (and on reserve) at once, so a drop cut short by the process ending is never
// lost; the pickups only carry the visuals and release the reserve as their icons land.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/loot/Loot.h"

namespace vexa {

class LootDrop {
public:
    static constexpr float kSecondsPerPickup = 0.2f;
    static constexpr int kPoolSize = 10;
    static constexpr int kPoolGrowth = 1;

    static void Drop(const engine::Vector3& position, const std::string& source, const std::vector<Loot>& loot);

private:
    // One pickup of a currency already counted; a pickup that cannot be made releases its reserve at once.
    static void SpawnCounted(const engine::Vector3& position, const std::string& source, CurrencyType type);
};

}  // namespace vexa
