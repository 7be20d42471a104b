// What a converter row's skip button offers when the game's interface carries one: a paid way to shorten the
// running conversion. The offers belong to the interface, above this folder, so the row knows them only as this.
#pragma once

#include "game/core/types/CurrencyType.h"

namespace vexa {

class ResourceConverter;

class IConversionSkipOffer {
public:
    virtual ~IConversionSkipOffer() = default;
    virtual void OfferSkip(ResourceConverter& owner, CurrencyType conversion) = 0;
};

}  // namespace vexa
