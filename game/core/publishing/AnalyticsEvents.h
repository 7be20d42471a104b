// The game's analytics events through the publishing SDK: currency movements merged into batches that go out after a
// quiet interval, on focus loss, on quit and when the game scene ends; player and resource states, upgrades, hunts,
// deaths, skins, levels and the login. The game manager runs the one instance each frame. The static events let
// callers' tests follow calls.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/IUpdatable.h"
#include "game/core/level/LocationType.h"
#include "game/core/publishing/ResourceMovementData.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/types/HuntType.h"
#include "game/core/types/SkinType.h"

namespace vexa {

class ISessionHandler;

class AnalyticsEvents : public IUpdatable {
public:
    // One flat JSON object built by hand; keys and texts are escaped, so any name gives a readable event.
    class ContextJson {
    public:
        // Appends a ready "key":value pair (or any member text) after "{" or ",".
        ContextJson& Add(const std::string& str);
        ContextJson& Add(const std::string& key, const std::string& value);
        ContextJson& Add(const std::string& key, const char* value) { return Add(key, std::string(value)); }
        ContextJson& Add(const std::string& key, int value);
        ContextJson& Add(const std::string& key, float value);
        // `jsonValue` goes in unchanged as the value.
        ContextJson& AddJson(const std::string& key, const std::string& jsonValue);
        // "{}" when nothing was added; the closing brace is written once.
        std::string ToString();
        static bool IsValidJson(const std::string& jsonString);

    private:
        std::string _result;
        bool _closed = false;
    };

    static constexpr const char* ResourceMovement = "resource_movement";
    static constexpr const char* UpgradeStarted = "upgrade_started";
    static constexpr const char* UpgradeFinished = "upgrade_finished";
    static constexpr const char* PlayerState = "player_state";
    static constexpr const char* HuntStarted = "hunt_start";
    static constexpr const char* HuntFinished = "hunt_finish";
    static constexpr const char* PlayerDied = "death";
    static constexpr const char* ResourceState = "resource_state";
    static constexpr const char* SkinUnlock = "skin_unlock";
    static constexpr const char* Login = "login";
    static constexpr const char* MovementType = "movementType";
    static constexpr const char* Resource = "resource";
    static constexpr const char* CollectedResources = "collectedResources";
    static constexpr const char* Amount = "amount";
    static constexpr const char* Total = "total";
    static constexpr const char* Area = "area";
    static constexpr const char* Source = "source";
    static constexpr const char* Object = "object";
    static constexpr const char* PrevLevel = "previousLevel";
    static constexpr const char* NewLevel = "newLevel";
    static constexpr const char* HuntType = "huntType";
    static constexpr const char* HuntCompleted = "completed";
    static constexpr const char* MinionsDied = "minionsDied";
    static constexpr const char* Evolution = "evolution";
    static constexpr const char* BreakPower = "breakPower";
    static constexpr const char* GearPower = "gearPower";
    static constexpr const char* SquadPower = "squadPower";
    static constexpr const char* RunetechPower = "runetechPower";
    static constexpr const char* UnlockedSkins = "unlockedSkins";

    // Restarts the batch's timer: one instance per load of the game scene. Movements still batched are kept.
    AnalyticsEvents();
    // The instance goes with its game scene (a reboot, a download's restart): what it still batches is sent, not
    // dropped.
    ~AnalyticsEvents() override;
    AnalyticsEvents(const AnalyticsEvents&) = delete;
    AnalyticsEvents& operator=(const AnalyticsEvents&) = delete;

    // Where the player is, as the player's locator names it ("Base", "Hunt", "Raid"); empty while unknown. The game
    // scene sets it, since the locator lives above this layer.
    static void SetLocationSource(std::function<std::string()> source);
    // The hunt the player is on, for the area of a death in a hunt; none until the hunts tell.
    static void SetActiveHuntSource(std::function<const vexa::HuntType*()> source);

    static float BatchSendInterval();
    void GameUpdate(float deltaTime) override;

    // A gain or spend of a currency and where it came from ("killed_enemy", "gathering"...), batched.
    static void LogCurrencyModified(CurrencyType type, int amount, const std::string& source);
    // Gems go to the SDK's hard-currency events with the saved gem count.
    static void LogHardCurrencyModified(int amount, const std::string& source);
    static void ForceSendResourceAnalytics();
    static void LogResourceState();
    // Every stat and the unlocked skins.
    static void LogPlayerState();
    // A building action started or was claimed: its analytics name and the levels before and after its upgrade.
    static void LogUpgradeStarted(const std::string& name, int levelBefore, int levelAfter);
    static void LogUpgradeFinished(const std::string& name, int levelBefore, int levelAfter);
    static void LogHuntStarted(vexa::HuntType huntType);
    static void LogHuntFinished(vexa::HuntType huntType, bool completed,
                                const std::map<CurrencyType, int>& collectedResources, int minionsDied);
    // `location` as the player's locator names it.
    static void LogPlayerDeath(const std::string& location);
    static void LogPlayerDeath(LocationType location);
    static void LogSkinUnlocked(SkinType type);
    // The quest chain's levels: a quest set up (the claimed count + 1) and a quest claimed (the claimed count).
    static void LevelStart(int level);
    static void LevelComplete(int level);
    // "login" with the account's user id, when the session has an account with a user.
    void LogSessionLogin(const ISessionHandler* sessionService) const;
    static void Log(const std::string&) {}

    // The area of a death: "main", "hunt_<type>", "raid_<index>" or "unknown_location".
    static std::string DeathArea(LocationType location, const vexa::HuntType* activeHunt, int raidIndex);
    // One text pair per entry: the member's name and the count as text.
    template <class E>
    static ContextJson BuildJsonFromDictionary(const std::map<E, int>& dictionary);

    static engine::Event<> PlayerStateLogged;
    static engine::Event<int> LevelStartLogged;
    static engine::Event<int> LevelCompleteLogged;
    static engine::Event<const std::string&, int, int> UpgradeStartedLogged;
    static engine::Event<const std::string&, int, int> UpgradeFinishedLogged;
    static engine::Event<CurrencyType, int, const std::string&> CurrencyModifiedLogged;
    static engine::Event<int, const std::string&> HardCurrencyModifiedLogged;
    static engine::Event<const std::string&> PlayerDeathLogged;

    static const std::vector<ResourceMovementData>& batch();
    static float timeLeftToSendBatched();
    static void ResetForTests();

    // The game manager's calls at load, on focus loss and on quit.
    void SendPlayerState();
    void SendResourceState();
    void FlushResources();

    int playerStatesSent() const { return _playerStatesSent; }
    int resourceStatesSent() const { return _resourceStatesSent; }
    int resourceFlushes() const { return _resourceFlushes; }

private:
    static void SendBatch();
    static void SendPlayerStateEvent();
    static std::string EnumName(const std::type_info& type, int value);

    int _playerStatesSent = 0;
    int _resourceStatesSent = 0;
    int _resourceFlushes = 0;
};

template <class E>
AnalyticsEvents::ContextJson AnalyticsEvents::BuildJsonFromDictionary(const std::map<E, int>& dictionary) {
    ContextJson json;
    for (const auto& [key, value] : dictionary)
        json.Add(EnumName(typeid(E), static_cast<int>(key)), std::to_string(value));
    return json;
}

}  // namespace vexa
