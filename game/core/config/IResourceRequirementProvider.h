// What a thing still needs paid, read by the quest banner's requirement display.
#pragma once

#include <map>

#include "game/core/types/CurrencyType.h"

namespace vexa {

class IResourceRequirementProvider {
public:
    virtual ~IResourceRequirementProvider() = default;
    // Per currency: what is still to pay minus what the player owns (positive: missing; 0 or less: covered).
    virtual std::map<CurrencyType, int> GetRequirement() = 0;
    virtual bool IsRequirementActive() const = 0;
};

}  // namespace vexa
