// `PlayerLocator`: where the player is, as the location zones tell it. Until the zones exist it only holds what
// was last set.
#pragma once

#include <string>

namespace vexa {

class PlayerLocator {
public:
    // Empty while no zone has told.
    static const std::string& CurrentLocation();
    static void SetCurrentLocation(std::string location);
    static void ResetForTests();
};

}  // namespace vexa
