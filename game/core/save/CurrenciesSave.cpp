/*
 * Stores currency counts in a map where a missing entry and a count of 0 read the same.
 */
#include "game/core/save/CurrenciesSave.h"

#include "engine/reflect/Reflect.h"

namespace vexa {

int CurrenciesSave::Get(CurrencyType type) const {
    auto it = _currencies.find(type);
    return it != _currencies.end() ? it->second : 0;
}

void CurrenciesSave::SetCurrencyCount(CurrencyType type, int count) {
    _currencies.insert_or_assign(type, count);
}

void CurrenciesSave::ModifyCurrencyCount(CurrencyType type, int delta) {
    // Goes through Get, so a missing currency starts from 0: a delta of 5 stores 5.
    SetCurrencyCount(type, Get(type) + delta);
}

void CurrenciesSave::Reflect(engine::TypeBuilder<CurrenciesSave>& t) {
    t.Field("_currencies", &CurrenciesSave::_currencies);
}

namespace {
const engine::TypeRegistrar<CurrenciesSave> registrar("CurrenciesSave");
}

}  // namespace vexa
