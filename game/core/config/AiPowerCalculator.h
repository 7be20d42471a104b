// `AiPowerCalculator`: the player's AI power, derived from the saved AI power levels on every call.
#pragma once

namespace vexa {

class AiPowerCalculator {
public:
    // The saved levels of all AI power types together, times the remote AI power per level.
    static int GetCurrentAiPower();
};

}  // namespace vexa
