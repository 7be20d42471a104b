// What the converter screen offers through the game's interface when it carries them: a paid way to shorten a
// running conversion, and the top-up of the inputs. The offers belong to the interface, above this folder, so the
// screen knows them only as this; without them a row's skip finishes at once and get-more does nothing.
#pragma once

#include <vector>

#include "game/core/types/CurrencyType.h"

namespace vexa {

class ResourceConverter;

class IConverterOffers {
public:
    virtual ~IConverterOffers() = default;
    virtual void OfferSkip(ResourceConverter& owner, CurrencyType conversion) = 0;
    // The top-up pop-up with a row per listed input, repeats and all, open until the player closes it.
    virtual void OfferTopUp(const std::vector<CurrencyType>& inputs) = 0;

    // The interface's offers, or null.
    static IConverterOffers* Find();
};

}  // namespace vexa
