// `AnalyticsEvents`: the player's analytics calls. Until the analytics exist these only raise events that the
// analytics (and tests) can follow.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace vexa {

class AnalyticsEvents {
public:
    // Every stat and the unlocked skins.
    static void LogPlayerState() { PlayerStateLogged.Raise(); }
    static void LogPlayerDeath(const std::string& location) { PlayerDeathLogged.Raise(location); }

    static engine::Event<> PlayerStateLogged;
    static engine::Event<const std::string&> PlayerDeathLogged;

    static void ResetForTests();
};

}  // namespace vexa
