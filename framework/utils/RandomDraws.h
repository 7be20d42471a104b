// The arithmetic that turns 32-bit draws into ranges, shared by the game's draws and sound's, so both streams give
// their numbers the same way.
#pragma once

#include <cstdint>

namespace vexa::random_draws {

using Source = std::uint32_t (*)();

// An integer in [minInclusive, maxExclusive); `minInclusive` when the range is empty.
std::int64_t RangeInt64(Source next, std::int64_t minInclusive, std::int64_t maxExclusive);
// A float between the two bounds, both included (either order).
float RangeFloat(Source next, float minInclusive, float maxInclusive);
// A float in [0, 1], both included.
float UnitInclusive(Source next);

}  // namespace vexa::random_draws
