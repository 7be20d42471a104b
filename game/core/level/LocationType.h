// Where the player can be sent: the base, the active hunt or the loaded raid.
#pragma once

#include <string>

namespace vexa {

enum class LocationType { Unset = 0, Base = 1, Hunt = 2, Raid = 3 };

// The member's name ("Base"), as authored content and the analytics write it.
std::string LocationTypeName(LocationType type);

}  // namespace vexa
