// What a screen tells the currency bar: which currencies to show, whether it reacts to touches, its drawing order.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/ICurrenciesSettings.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

class CurrenciesSettings : public ICurrenciesSettings {
public:
    CurrenciesSettings(bool interactable, int sorting, std::vector<CurrencyType> activeCurrencies);

    // Every currency in enumeration order, not interactable, sorting 150.
    static const CurrenciesSettings& defaultSetting();

    bool Interactable() const override { return _interactable; }
    int Sorting() const override { return _sorting; }
    const std::vector<int>& ActiveCurrencies() const override { return *_activeValues; }
    const std::vector<CurrencyType>& ActiveCurrencyTypes() const { return *_activeCurrencies; }

    // New settings with another sorting; the currency list is shared, not copied.
    std::shared_ptr<CurrenciesSettings> OverrideSorting(int sorting) const;

private:
    bool _interactable;
    std::shared_ptr<const std::vector<CurrencyType>> _activeCurrencies;
    std::shared_ptr<const std::vector<int>> _activeValues;
    int _sorting;
};

}  // namespace vexa
