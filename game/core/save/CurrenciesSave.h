// `CurrenciesSave` (key "CURRENCIES_SAVE"): the saved count of every currency, keyed by the currency's
// number ("map int"); an absent entry means 0. The wallet (`Currencies`) is the only writer.
#pragma once

#include "game/core/save/IntKey.h"
#include "game/core/types/CurrencyType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class CurrenciesSave {
public:
    // 0 when absent.
    int Get(CurrencyType type) const;
    // Adds or replaces.
    void SetCurrencyCount(CurrencyType type, int count);
    // Sets Get(type) + delta.
    void ModifyCurrencyCount(CurrencyType type, int delta);
    const IntKeyMap<CurrencyType, int>& Currencies() const { return _currencies; }

    bool operator==(const CurrenciesSave&) const = default;
    static void Reflect(engine::TypeBuilder<CurrenciesSave>& t);

private:
    IntKeyMap<CurrencyType, int> _currencies;
};

}  // namespace vexa
