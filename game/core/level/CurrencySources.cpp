/*
 * Keeps the one installed currency lookup and its owner; a query made while no lookup is installed
 * answers null.
 */
#include "game/core/level/CurrencySources.h"

#include "engine/core/ProcessState.h"

namespace vexa {

namespace {
const engine::ProcessReset reset{[] { CurrencySources::ResetForTests(); }};
}

CurrencySources::Finder CurrencySources::_finder;
const void* CurrencySources::_owner = nullptr;

engine::Transform* CurrencySources::GetClosestCurrencySourceTransform(CurrencyType type) {
    return _finder ? _finder(type) : nullptr;
}

}  // namespace vexa
