/*
 * Builds and merges batched currency movements. Callers match two movements with operator== before
 * Add, because Add itself compares nothing.
 */
#include "game/core/publishing/ResourceMovementData.h"

#include <utility>

#include "engine/core/Saturating.h"

namespace vexa {

// A zero amount counts as Income.
ResourceMovementData::ResourceMovementData(CurrencyType currencyType, int amount, std::string source,
                                           std::string locationType, int total)
    : currencyType(currencyType),
      movementType(amount < 0 ? ResourceMovementType::Outcome : ResourceMovementType::Income),
      locationType(std::move(locationType)),
      source(std::move(source)),
      total(total),
      amount(amount) {}

// Saturates instead of overflowing; total and direction stay those of the first movement.
void ResourceMovementData::Add(const ResourceMovementData& from) {
    amount = engine::Saturating::Add(amount, from.amount);
}

// Amount and total are left out, so +5 and +7 of one source match.
bool ResourceMovementData::operator==(const ResourceMovementData& other) const {
    return currencyType == other.currencyType && movementType == other.movementType &&
           locationType == other.locationType && source == other.source;
}

}  // namespace vexa
