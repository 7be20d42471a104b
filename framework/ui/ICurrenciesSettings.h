// The currency bar's settings while a screen is on top: touches, drawing order and which currencies it may show.
#pragma once

#include <memory>
#include <vector>

namespace vexa {

class ICurrenciesSettings {
public:
    virtual ~ICurrenciesSettings() = default;
    virtual bool Interactable() const = 0;
    virtual int Sorting() const = 0;
    // Currency enumeration values (the framework does not know the game's currency type).
    virtual const std::vector<int>& ActiveCurrencies() const = 0;
};

}  // namespace vexa
