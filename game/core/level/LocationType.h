// Where the player can be sent: the base, the active hunt or the loaded raid.
#pragma once

namespace vexa {

enum class LocationType { Unset = 0, Base = 1, Hunt = 2, Raid = 3 };

}  // namespace vexa
