// Something shown over the game (a panel or a pop-up) that tells the currency bar how to look while it is on top.
#pragma once

#include <memory>

#include "framework/ui/ICurrenciesSettings.h"

namespace vexa {

class ICurrenciesSettingsProvider {
public:
    virtual ~ICurrenciesSettingsProvider() = default;
    // None: the bar's own default settings apply.
    virtual std::shared_ptr<const ICurrenciesSettings> CurrencyDisplaySettings() const = 0;
};

}  // namespace vexa
