/*
 * Holds the active currencies twice, as enum values and as the ints the framework interface
 * returns, both in immutable shared lists.
 */
#include "game/core/currencies/CurrenciesSettings.h"

#include "game/core/utils/GameUtils.h"

namespace vexa {
namespace {
std::shared_ptr<const std::vector<int>> ValuesOf(const std::vector<CurrencyType>& types) {
    auto values = std::make_shared<std::vector<int>>();
    for (CurrencyType t : types)
        values->push_back(static_cast<int>(t));
    return values;
}
}  // namespace

// Members are initialized in declaration order, so `_activeCurrencies` must stay declared before
// `_activeValues`, which is built from it.
CurrenciesSettings::CurrenciesSettings(bool interactable, int sorting, std::vector<CurrencyType> activeCurrencies)
    : _interactable(interactable),
      _activeCurrencies(std::make_shared<const std::vector<CurrencyType>>(std::move(activeCurrencies))),
      _activeValues(ValuesOf(*_activeCurrencies)),
      _sorting(sorting) {}

const CurrenciesSettings& CurrenciesSettings::defaultSetting() {
    static const CurrenciesSettings settings(false, 150, GameUtils::AllCurrencies());
    return settings;
}

std::shared_ptr<CurrenciesSettings> CurrenciesSettings::OverrideSorting(int sorting) const {
    // The copy takes over both list pointers; only its own sorting changes, and these settings
    // stay untouched.
    auto copy = std::make_shared<CurrenciesSettings>(*this);
    copy->_sorting = sorting;
    return copy;
}

}  // namespace vexa
