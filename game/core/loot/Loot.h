// `Loot`: an amount of one currency, the value every reward, price and drop table uses. Two values are equal when
// their currency is, whatever their amounts (sets of loot hold one entry per currency).
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "game/core/types/CurrencyType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

struct Loot {
    CurrencyType type = CurrencyType::Meat;
    int amount = 0;

    Loot() = default;
    Loot(CurrencyType lootType, int lootAmount) : type(lootType), amount(lootAmount) {}

    bool operator==(const Loot& other) const { return type == other.type; }

    // Every value of every row, row by row.
    static std::vector<Loot> Flatten(const std::vector<std::vector<Loot>>& rows);

    static void Reflect(engine::TypeBuilder<Loot>& t);
};

}  // namespace vexa

template <>
struct std::hash<vexa::Loot> {
    std::size_t operator()(const vexa::Loot& loot) const noexcept {
        return std::hash<int>()(static_cast<int>(loot.type));
    }
};
