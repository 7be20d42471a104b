// `LootConfigContainer`: the authored loot steps of a breakable or a unit.
#pragma once

#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/actors/loot/ILootConfigProvider.h"
#include "game/actors/loot/LootDropStep.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class LootConfigContainer : public engine::Component, public ILootConfigProvider {
public:
    std::vector<std::vector<Loot>> GetLootConfig() const override;
    // The distinct currencies over all steps (one value per currency), built once.
    const std::unordered_set<Loot>& GetTotalLoot() const;
    // The currency with the largest summed amount; on a tie the first met; Meat when there is no loot.
    CurrencyType GetDominantLootType() const;

    void SetLootConfig(std::vector<LootDropStep> steps) { _lootConfig = std::move(steps); }

    static void Reflect(engine::TypeBuilder<LootConfigContainer>& t);

private:
    std::vector<LootDropStep> _lootConfig;
    mutable std::unordered_set<Loot> _totalLoot;
};

}  // namespace vexa
