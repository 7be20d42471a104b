// `CampTier`: how strong an enemy camp is; `Undefined` stands for none.
#pragma once

#include <cstdint>

namespace vexa {

enum class CampTier : std::int32_t { Undefined = -1, Tier1 = 0, Tier2 = 1, Tier3 = 2, Tier4 = 3, Tier5 = 4, Tier6 = 5 };

}  // namespace vexa
