// What the world asks of a resource converter: whether it can turn anything into a currency. A converter registers
// with the world registry under this type, where the currency-source lookup finds it.
#pragma once

#include "game/core/types/CurrencyType.h"

namespace vexa {

class IResourceConverter {
public:
    virtual ~IResourceConverter() = default;
    // Whether any of its conversions yields `type`.
    virtual bool CanConvertToResource(CurrencyType type) const = 0;
};

}  // namespace vexa
