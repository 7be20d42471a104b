// A breakable as the camera's currency reveal sees it: whether it is worth pointing at for a currency right now.
// The breakable object implements it on its own component.
#pragma once

#include "game/core/types/CurrencyType.h"

namespace vexa {

class IBreakableObject {
public:
    virtual ~IBreakableObject() = default;
    // Alive and active.
    virtual bool IsViableTarget() const = 0;
    // Its loot holds some of that currency.
    virtual bool HasLoot(CurrencyType currency) const = 0;
    // Hits may reduce its health now (its break requirements are met).
    virtual bool CanBeDamaged() const = 0;
};

}  // namespace vexa
