// The game's one front for rewarded ads: every reward button asks here, and the rest of the game hears before and
// after each rewarded ad. It works over the framework's publisher and keeps nothing but the two events.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace vexa {

class AdsController {
public:
    // Raised just before the publisher is asked for a rewarded ad, and after every result once the caller heard it.
    static engine::Event<> BeforeRewarded;
    static engine::Event<> AfterRewarded;

    // The callback (may be empty) gets true only when the player earned the reward.
    static void ShowRewarded(const std::string& id, std::function<void(bool)> onWatched);
    // The game shows no interstitials.
    static void TryToShowInterstitial(const std::string& id, bool forceDebug);

    static void ResetForTests();
};

}  // namespace vexa
