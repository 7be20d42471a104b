// What the world asks of a hunt entrance in the base: the kind of hunt it offers. An entrance registers with the
// world registry under this type, where the currency-source lookup and the hunt quests find it.
#pragma once

#include "game/core/types/HuntType.h"

namespace vexa {

class IHuntEntrance {
public:
    virtual ~IHuntEntrance() = default;
    virtual HuntType GetHuntType() const = 0;
};

}  // namespace vexa
