// One batched currency movement of the analytics: movements of the same currency, direction, place and source share
// one, whose amount is their sum and whose total is the wallet's count when the first of them came.
#pragma once

#include <string>

#include "game/core/types/CurrencyType.h"

namespace vexa {

enum class ResourceMovementType { Income = 0, Outcome = 1 };

class ResourceMovementData {
public:
    // The direction from the amount's sign.
    ResourceMovementData(CurrencyType currencyType, int amount, std::string source, std::string locationType,
                         int total);

    void Add(const ResourceMovementData& from);
    // Same currency, direction, place and source (as exact text).
    bool operator==(const ResourceMovementData& other) const;

    CurrencyType currencyType;
    ResourceMovementType movementType;
    std::string locationType;
    std::string source;
    int total;
    int amount;
};

}  // namespace vexa
