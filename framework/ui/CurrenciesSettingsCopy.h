// A value copy of currency-bar settings with a drawing order of its own. Pop-ups hand the bar such a copy of the
// game's default settings; the game registers its defaults here at start-up (the framework cannot name them).
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/ICurrenciesSettings.h"

namespace vexa {

class CurrenciesSettingsCopy : public ICurrenciesSettings {
public:
    CurrenciesSettingsCopy(bool interactable, int sorting, std::vector<int> activeCurrencies);
    CurrenciesSettingsCopy(const ICurrenciesSettings& original, int sorting);

    bool Interactable() const override { return _interactable; }
    int Sorting() const override { return _sorting; }
    const std::vector<int>& ActiveCurrencies() const override { return _activeCurrencies; }

    // The bar's default settings: the game's once it has set them, else not interactable, drawing order 150 and no
    // currencies listed.
    static const ICurrenciesSettings& GameDefault();
    static void SetGameDefault(std::shared_ptr<const ICurrenciesSettings> settings);

    static void ResetForTests();

private:
    bool _interactable;
    int _sorting;
    std::vector<int> _activeCurrencies;
};

}  // namespace vexa
