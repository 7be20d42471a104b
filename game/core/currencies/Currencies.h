// The wallet: the saved count of every currency, plus a reserve (amounts collected but still flying to their
// counter), so counters rise when the icons land while the save already holds the gain.
#pragma once

#include <map>

#include "engine/core/Event.h"
#include "framework/save/RecordRef.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

class CurrenciesSave;

class Currencies {
public:
    // (type, change of the saved count: 0 when only the reserve moved).
    static engine::Event<CurrencyType, int> CurrencyModified;

    // Keeps the save store's record (followed across the store's reloads) and starts with an empty reserve.
    static void Init(CurrenciesSave* save);

    static int GetUnreserved(CurrencyType type);
    static int GetReserve(CurrencyType type);
    // The spendable count: saved minus reserve, never below zero because of the reserve.
    static int Get(CurrencyType type);

    static void ModifyCurrency(CurrencyType type, int delta, bool notify = true);
    static void SetCurrency(CurrencyType type, int value);
    // The reserve never goes below zero: releasing more than was reserved must not make a count spendable twice.
    static void ModifyReserve(CurrencyType type, int delta);
    static void SetReserve(CurrencyType type, int value);
    // Writes the record through the save store now (to memory; the store flushes on its own schedule).
    static void Save();

    static void ResetForTests();

private:
    static RecordRef<CurrenciesSave> _currenciesSave;
    static std::map<CurrencyType, int> _reserve;
};

}  // namespace vexa
