// `UIConversionSkipOffer`: on the game's interface; a converter row's skip button opens through it the time-skip
// pop-up for the row's running conversion, so the time is sold for gems or a rewarded ad instead of given away.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/progression/converters/IConversionSkipOffer.h"

namespace vexa {

class UISkipTimePopup;

class UIConversionSkipOffer : public engine::Component, public IConversionSkipOffer {
public:
    void OfferSkip(ResourceConverter& owner, CurrencyType conversion) override;

    // The skip pop-up's callbacks over one conversion: its time, its progress, the ad's boost, a gem skip.
    static void InitSkipPopup(UISkipTimePopup& popup, ResourceConverter& owner, CurrencyType conversion);

    static void Reflect(engine::TypeBuilder<UIConversionSkipOffer>& t);
};

}  // namespace vexa
