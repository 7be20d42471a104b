// `LocationType`: the kind of place the player is in, as the location zones tell it.
#pragma once

namespace vexa {

enum class LocationType : int { Unset = 0, Base = 1, Hunt = 2, Raid = 3 };

}  // namespace vexa
