// `UIConverterOffers`: on the game's interface, what the converter screen offers through it: a row's skip opens the
// time-skip pop-up for its running conversion (the time is sold for gems or a rewarded ad, not given away), and the
// panel's get-more opens the top-up pop-up for its inputs.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/progression/converters/IConverterOffers.h"

namespace vexa {

class UISkipTimePopup;

class UIConverterOffers : public engine::Component, public IConverterOffers {
public:
    void OfferSkip(ResourceConverter& owner, CurrencyType conversion) override;
    void OfferTopUp(const std::vector<CurrencyType>& inputs) override;

    // The skip pop-up's callbacks over one conversion: its time, its progress, the ad's boost, a gem skip.
    static void InitSkipPopup(UISkipTimePopup& popup, ResourceConverter& owner, CurrencyType conversion);

    static void Reflect(engine::TypeBuilder<UIConverterOffers>& t);
};

}  // namespace vexa
