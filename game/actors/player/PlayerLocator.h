// `PlayerLocator`: where the player is, as the location zones tell it. Until the zones exist it only holds what
// was last set.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/core/level/LocationType.h"

namespace vexa {

class PlayerLocator {
public:
    // Empty while no zone has told.
    static const std::string& CurrentLocation();
    static void SetCurrentLocation(std::string location);
    // Raised by the location zones when the player's location changes, with the new one.
    static engine::Event<LocationType> LocationChanged;
    static void ResetForTests();
};

}  // namespace vexa
