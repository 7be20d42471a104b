// The game's analytics events: the static calls the player makes, and the updatable the game manager runs each frame
// to send what it batched. Until the analytics are built the calls only raise events or count, so callers and tests
// can follow them.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/core/IUpdatable.h"
#include "game/core/types/CurrencyType.h"

namespace vexa {

class AnalyticsEvents : public IUpdatable {
public:
    // Every stat and the unlocked skins.
    static void LogPlayerState() { PlayerStateLogged.Raise(); }
    static void LogPlayerDeath(const std::string& location) { PlayerDeathLogged.Raise(location); }

    // A gain or spend of a currency and where it came from ("killed_enemy", "gathering"...).
    static void LogCurrencyModified(CurrencyType type, int amount, const std::string& source) {
        CurrencyModifiedLogged.Raise(type, amount, source);
    }

    // A gain or spend of gems, the hard currency, logged beside LogCurrencyModified.
    static void LogHardCurrencyModified(int amount, const std::string& source) {
        HardCurrencyModifiedLogged.Raise(amount, source);
    }

    // A building action started or was claimed: its analytics name and the levels before and after its upgrade.
    static void LogUpgradeStarted(const std::string& name, int levelBefore, int levelAfter) {
        UpgradeStartedLogged.Raise(name, levelBefore, levelAfter);
    }
    static void LogUpgradeFinished(const std::string& name, int levelBefore, int levelAfter) {
        UpgradeFinishedLogged.Raise(name, levelBefore, levelAfter);
    }

    static engine::Event<> PlayerStateLogged;
    static engine::Event<const std::string&, int, int> UpgradeStartedLogged;
    static engine::Event<const std::string&, int, int> UpgradeFinishedLogged;
    static engine::Event<CurrencyType, int, const std::string&> CurrencyModifiedLogged;
    static engine::Event<int, const std::string&> HardCurrencyModifiedLogged;
    static engine::Event<const std::string&> PlayerDeathLogged;

    static void ResetForTests();

    void GameUpdate(float) override {}

    void SendPlayerState() { ++_playerStatesSent; }
    void SendResourceState() { ++_resourceStatesSent; }
    void FlushResources() { ++_resourceFlushes; }

    int playerStatesSent() const { return _playerStatesSent; }
    int resourceStatesSent() const { return _resourceStatesSent; }
    int resourceFlushes() const { return _resourceFlushes; }

private:
    int _playerStatesSent = 0;
    int _resourceStatesSent = 0;
    int _resourceFlushes = 0;
};

}  // namespace vexa
