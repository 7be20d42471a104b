// `GoToType`: where an idle agent heads: back to where it appeared, or to random points around it. Content names
// these values.
#pragma once

namespace vexa {

enum class GoToType : int {
    StayAtSpawn = 0,
    RandomAroundSpawn = 1,
};

}  // namespace vexa
