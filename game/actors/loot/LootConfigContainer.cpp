/*
 * Holds authored loot steps and answers three questions about them: the steps as plain lists, the
 * distinct loot over all steps, and the currency with the largest total. The lists and the
 * dominant type are worked out anew on each call, while the distinct set is kept after its first
 * use.
 */
#include "game/actors/loot/LootConfigContainer.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/reflect/Reflect.h"

namespace vexa {

std::vector<std::vector<Loot>> LootConfigContainer::GetLootConfig() const {
    std::vector<std::vector<Loot>> steps;
    steps.reserve(_lootConfig.size());
    for (const LootDropStep& step : _lootConfig)
        steps.push_back(step.loot);
    return steps;
}

const std::unordered_set<Loot>& LootConfigContainer::GetTotalLoot() const {
    // Empty doubles as "not built yet", so a container without loot scans its steps again on each
    // call. Amounts are not summed here.
    if (_totalLoot.empty()) {
        for (const LootDropStep& step : _lootConfig)
            _totalLoot.insert(step.loot.begin(), step.loot.end());
    }
    return _totalLoot;
}

CurrencyType LootConfigContainer::GetDominantLootType() const {
    // In order of first appearance, so a tie goes to the type met first.
    std::vector<std::pair<CurrencyType, std::int64_t>> sums;
    for (const LootDropStep& step : _lootConfig) {
        for (const Loot& loot : step.loot) {
            auto it = std::find_if(sums.begin(), sums.end(), [&](const auto& s) { return s.first == loot.type; });
            if (it == sums.end()) {
                sums.emplace_back(loot.type, loot.amount);
            } else {
                it->second += loot.amount;
            }
        }
    }
    CurrencyType best = CurrencyType::Meat;
    bool found = false;
    std::int64_t bestSum = 0;
    for (const auto& [type, sum] : sums) {
        // The flag lets the first type win even with a sum of 0; after that only a strictly larger
        // sum replaces it, so 8 against 8 keeps the earlier type.
        if (!found || sum > bestSum) {
            best = type;
            bestSum = sum;
            found = true;
        }
    }
    return best;
}

void LootConfigContainer::Reflect(engine::TypeBuilder<LootConfigContainer>& t) {
    t.Field("_lootConfig", &LootConfigContainer::_lootConfig);
}

namespace {
const engine::TypeRegistrar<LootConfigContainer> registrar("LootConfigContainer");
}

}  // namespace vexa
