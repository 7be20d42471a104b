// `PriceInGems`: one gem bundle of a currency, read from the remote text `resourcePricesInGems`: `price` gems buy
// `amount` units; the top-up screens charge other quantities pro rata.
#pragma once

#include "game/core/types/CurrencyType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class PriceInGems {
public:
    PriceInGems() = default;
    PriceInGems(vexa::CurrencyType type, float price, int amount) : type(type), price(price), amount(amount) {}

    vexa::CurrencyType CurrencyType() const { return type; }
    float Price() const { return price; }
    int Amount() const { return amount; }

    bool operator==(const PriceInGems&) const = default;
    static void Reflect(engine::TypeBuilder<PriceInGems>& t);

private:
    vexa::CurrencyType type = vexa::CurrencyType::Meat;  // given by name in the text ("Gem")
    float price = 0.0f;
    int amount = 0;
};

}  // namespace vexa
