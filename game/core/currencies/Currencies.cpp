/*
 * Keeps two amounts per currency: the count in the save record and a reserve held only in memory.
 * A count change goes to the record, then to the save store, then to listeners, while a reserve
 * change only tells the listeners. `Init` must come first: without a record, counts read as 0 and
 * changes to them are logged and dropped.
 */
#include "game/core/currencies/Currencies.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "framework/save/Save.h"
#include "game/core/save/CurrenciesSave.h"

namespace vexa {
namespace {
const engine::ProcessReset reset{[] { Currencies::ResetForTests(); }};
}

engine::Event<CurrencyType, int> Currencies::CurrencyModified;
RecordRef<CurrenciesSave> Currencies::_currenciesSave;
std::map<CurrencyType, int> Currencies::_reserve;

void Currencies::Init(CurrenciesSave* save) {
    _currenciesSave = save;
    // A leftover reserve would hide part of the new record's counts.
    _reserve.clear();
}

int Currencies::GetUnreserved(CurrencyType type) {
    const CurrenciesSave* save = _currenciesSave.Get();
    return save != nullptr ? save->Get(type) : 0;
}

int Currencies::GetReserve(CurrencyType type) {
    auto it = _reserve.find(type);
    return it != _reserve.end() ? it->second : 0;
}

int Currencies::Get(CurrencyType type) {
    // Saved 10 with reserve 4 gives 6. A negative saved count is returned as it is: the upper
    // bound becomes 0, which also keeps `std::clamp` from getting a maximum below its minimum.
    const int saved = GetUnreserved(type);
    // A reserve larger than the count (a reward reserved before it is added) shows nothing rather than a debt.
    return saved - std::clamp(GetReserve(type), 0, std::max(saved, 0));
}

void Currencies::ModifyCurrency(CurrencyType type, int delta, bool notify) {
    CurrenciesSave* save = _currenciesSave.Get();
    if (save == nullptr) {
        engine::Log::Error("Currencies used before Init; the change is lost.");
        return;
    }
    save->ModifyCurrencyCount(type, delta);
    Save();
    if (notify) CurrencyModified.Raise(type, delta);
}

void Currencies::SetCurrency(CurrencyType type, int value) {
    CurrenciesSave* save = _currenciesSave.Get();
    if (save == nullptr) {
        engine::Log::Error("Currencies used before Init; the change is lost.");
        return;
    }
    // Read before the write, so that going from 10 to 25 reports 15.
    const int previous = save->Get(type);
    save->SetCurrencyCount(type, value);
    Save();
    CurrencyModified.Raise(type, value - previous);
}

void Currencies::ModifyReserve(CurrencyType type, int delta) {
    // A currency without an entry gets one at 0 here. A reserve of 3 changed by -5 ends at 0.
    int& reserve = _reserve[type];
    reserve = std::max(0, reserve + delta);
    CurrencyModified.Raise(type, 0);
}

void Currencies::SetReserve(CurrencyType type, int value) {
    _reserve[type] = std::max(0, value);
    CurrencyModified.Raise(type, 0);
}

void Currencies::Save() {
    // The qualifier is needed because plain `Save` names this method inside the class.
    vexa::Save::Instance().SaveData<CurrenciesSave>();
}

void Currencies::ResetForTests() {
    _currenciesSave = nullptr;
    _reserve.clear();
    CurrencyModified.Clear();
}

}  // namespace vexa
