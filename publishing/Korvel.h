// The publishing SDK's one entry point as the game calls it; every operation forwards to the SDK's parts.
#pragma once

namespace vexa {

class Korvel {
public:
    // The store's rating dialog, shown by the SDK's native plugin.
    static void ShowRatePopup();
};

}  // namespace vexa
