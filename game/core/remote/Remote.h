// `Remote`: how the game reads its remote configuration: typed values of the one `RemoteGameConfig`, the comma
// lists and JSON texts parsed (and mostly cached for the run), and the rewarded-ad placement ids.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "game/core/remote/AchievementSettings.h"
#include "game/core/remote/CloudSaveSettings.h"
#include "game/core/remote/LootBoxConfig.h"
#include "game/core/remote/PriceInGems.h"
#include "game/core/remote/RemoteGameConfig.h"
#include "game/core/remote/SkinsSettings.h"
#include "game/core/types/CurrencyType.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

// Main thread only. Plain properties read the record on every call, so a value written later is seen at once; a
// parse cache keeps its first result for the rest of the run. A text that does not read warns once and gives
// what the key's built-in default gives.
class Remote {
public:
    // One entry of `buildingActionTimerMultiplierByClaimedQuests`.
    struct TimerMultiplierByClaimedQuests {
        int claimedQuests = 0;
        float multiplier = 1.0f;

        bool operator==(const TimerMultiplierByClaimedQuests&) const = default;
        static void Reflect(engine::TypeBuilder<TimerMultiplierByClaimedQuests>& t);
    };
    using PackList = std::vector<std::vector<int>>;

    // The one record, filled in place by the publishing layer.
    static RemoteGameConfig& Config();
    // Fills Config from a downloaded `game_config` object (comments and trailing commas allowed): each key present
    // overwrites its field; absent keys, nulls and unknown keys leave things as they are; a value of the wrong
    // kind or out of its range keeps the field and warns once naming the key. Fails, changing nothing, when the
    // text is not an object.
    static engine::Result<void> FillFrom(std::string_view gameConfigJson);

    // ---- Saving and cloud copy ----
    static bool Autosave() { return Config().autosaveEnabled == 1; }
    static int AutosaveTimer() { return Config().autosaveTimer; }
    static bool CloudSaveEnabled() { return Config().cloudSaveEnabled != 0; }
    static int CloudSaveInterval() { return Config().cloudSaveInterval; }
    // Made from the two values on the first call and kept.
    static const vexa::CloudSaveSettings& CloudSaveSettings();

    // ---- Device, notifications, analytics, the players' chat ----
    static int MinSystemMemoryForHighSetting() { return Config().minSystemMemoryForHighSetting; }
    static int MinGraphicsMemoryForHighSetting() { return Config().minGraphicsMemoryForHighSetting; }
    static bool LocalNotificationsEnabled() { return Config().localNotificationsEnabled != 0; }
    static float InterstitialDelay() { return Config().interstitialDelay; }
    static int MinSecondsForNotifications() { return Config().minSecondsForNotifications; }
    static int BatchedAnalyticsSendInterval() { return Config().batchedAnalyticsSendInterval; }
    static const std::string& DiscordChannel() { return Config().discordChannel; }
    static int RateUsAfterQuestIndex() { return Config().showRateUsAfterQuestIndex; }
    static bool DoAudioResetAfterAd() { return Config().doAudioResetAfterAd != 0; }

    // ---- Energy, hunts and camps ----
    static int EnergyGenerationInterval() { return Config().energyGenerationInterval; }
    static int MaxEnergy() { return Config().maxEnergy; }
    static float HuntLeaveDelay() { return Config().huntLeaveDelay; }
    static bool AutoReviveInHunt() { return Config().autoReviveInHunt != 0; }
    static float CampFoodPerEnemy() { return Config().campFoodPerEnemy; }
    static float CampRewardPower() { return Config().campRewardPowerMod; }
    static float CampInactiveTimeAfterDestruction() { return Config().campInactiveTimeAfterDestruction; }
    static int SeedDropPerCamp() { return Config().seedDropPerCamp; }
    static int CircuitDropPerCamp() { return Config().circuitDropPerCamp; }

    // ---- Combat and breaking ----
    // By level index (level - 1), clamped into the table: below 0 the first value, past the end the last.
    static int GetBreakableHealthForLevel(int index);
    static int GetDamageToBreakableForLevel(int index);
    static int GetDamageToShootableForLevel(int index);
    static int BreakableHitArcHalfSize() { return Config().breakableHitArcHalfSize; }
    static int EnemyHitHalfArcSize() { return Config().enemyHitArcHalfSize; }
    static bool ShowCantBreakPopover() { return Config().showNotEnoughBreakPowerPopover != 0; }
    static int BreakPowerUpValue() { return Config().breakPowerUpValue; }
    static int BreakPowerUpRefreshRate() { return Config().breakPowerUpRefreshRate; }
    static int MinQuestIndexToShowBreakPowerUp() { return Config().minQuestIndexToShowBreakPowerUp; }
    static bool BreakDamageEffectOnlyOnAction() { return Config().breakDamageEffectOnlyOnAction != 0; }
    static int MaxBodies() { return Config().maxBodies; }
    static float MinionRespawnTime() { return Config().minionRespawnTime; }
    static int AiPowerPerAiLevel() { return Config().aiPowerPerAiLevel; }

    // ---- Base building, quests, raids and loot boxes ----
    static int MaxEvolutionLevel() { return Config().maxEvolutionLevel; }
    static int MaxNestLevel() { return Config().maxNestLevel; }
    static int MinionSpawnDuration() { return Config().minionSpawnDuration; }
    static int MutagenGeneratorCooldown() { return Config().mutagenCooldown; }
    // The multiplier of the last entry whose threshold the claimed-quest count of the quest record has reached; 1
    // without one. Parsed on every call.
    static float GetBuildingActionTimerMultiplier();
    static float GetBuildingActionTimerMultiplier(int claimedQuests);
    static float ConverterTimerMultiplier() { return Config().converterTimerMultiplier; }
    static bool UseAlternativeBreakPowerUpgradeRequirements() {
        return Config().useAlternativeBreakPowerUpgradeRequirements != 0;
    }
    static bool UseAlternativeQuestsDatabase() { return Config().useAlternativeQuestsDatabase != 0; }
    static const std::string& AlternativeQuestsDatabaseId() { return Config().alternativeQuestsDatabaseId; }
    static bool ShowConverterBubblePointers() { return Config().showConverterBubblePointers != 0; }
    static bool ShowMutagenFlowerBubblePointer() { return Config().showMutagenFlowerBubblePointer != 0; }
    // Split at every comma (empty parts kept) and trimmed of white space, on every call.
    static std::vector<std::string> RaidLoadQuestIds();
    static int RaidEncounterFov() { return Config().raidEncounterFov; }
    static bool ShowRaidObjectiveEnemyPointers() { return Config().showRaidObjectiveEnemyPointers != 0; }
    // A new record from the cached location table; none for a location without a row.
    static std::optional<LootBoxConfig> GetLootBoxConfig(int locationId);
    // 0 for a currency without a row.
    static int GetLootCurrencyAmount(CurrencyType type);
    static bool UseLootBoxes() { return Config().useLootBoxes != 0; }
    // A new one on every call.
    static AchievementSettings GetAchievements();

    // ---- Rewarded ads, gems and the shop ----
    // 0 for a currency without a row: no rewarded ad exists for it.
    static int GetCurrencyAdReward(CurrencyType type);
    static int EnergyAdReward() { return GetCurrencyAdReward(CurrencyType::Energy); }
    static int BuildingActionTimerAdBoost() { return Config().buildingActionTimerAdBoost; }
    static int ConverterTimerAdBoost() { return Config().converterTimerAdBoost; }
    static int MinutePriceInGems() { return Config().minutePriceInGems; }
    static bool SkipTimeByGems() { return Config().skipTimeByGems != 0; }
    static bool SkipTimeByGemsInFull() { return Config().skipTimeByGemsInFull != 0; }
    static bool TopUpResourcesByGems() { return Config().topUpResourcesByGems != 0; }
    static bool TopUpResourcesByGemsInFull() { return Config().topUpResourcesByGemsInFull != 0; }
    static bool ShowResourceAdShortcut() { return Config().showResourceAdShortcut != 0; }
    // None for a currency that cannot be bought with gems.
    static std::optional<PriceInGems> GetCurrencyPriceInGems(CurrencyType type);
    static int MinQuestIndexToShowPurchasesButton() { return Config().minQuestIndexToShowPurchasesButton; }
    // The shop's data load: parses each pack list while its cache is empty.
    static void LoadShopData();
    // [gem price, amount] per pack; none before the shop has loaded its data.
    static const std::optional<PackList>& ShopMeatPacks() { return _shopMeatPacks; }
    static const std::optional<PackList>& ShopMutagenPacks() { return _shopMutagenPacks; }
    // A new one on every call.
    static SkinsSettings GetSkinsSettings();
    static std::string GetResourceRewardedId(CurrencyType type);
    static std::string GetConversionSkipTimeAdId(CurrencyType type);

    // ---- Interface ----
    static int SubtractedResourceListCount() { return Config().subtractedResourceListCount; }
    static int MaxExpandedResourceListCount() { return Config().maxExpandedResourceListCount; }
    static bool UseOldStatButtonLayout() { return Config().useOldStatButtonLayout != 0; }
    static bool ShowSquadPowerDisplay() { return Config().showSquadPowerDisplay != 0; }
    static bool ShowMagnifyingGlassOnDeviceResources() { return Config().showMagnifyingGlassOnDeviceResources != 0; }
    static bool PanCameraOnQuestRequirementsMet() { return Config().panCameraAfterQuestRequirementsMet != 0; }
    static float ResourceCurrencyBlinkerRadius() { return Config().resourceCurrencyBlinkerRadius; }
    static const std::string& RaidName() { return Config().raidName; }

    // ---- Carried, read by nothing in this game ----
    static int HuntEnergyCost() { return Config().huntEnergyCost; }
    static int QuestToUnlockBreakPowerButton() { return Config().questIndexToUnlockBreakPowerButton; }
    static int QuestToUnlockEvoButton() { return Config().questIndexToUnlockEvoButton; }
    static int QuestToUnlockGearPowerButton() { return Config().questIndexToUnlockGearPowerButton; }

    // The record back at its defaults, the caches empty, no count source (tests only).
    static void ResetForTests();

private:
    // What a fresh record holds: the fallback of a text that does not read.
    static const RemoteGameConfig& Defaults();

    static std::optional<vexa::CloudSaveSettings> _cloudSaveSettings;
    static std::optional<std::vector<int>> _breakableHealthsPerLevel;
    static std::optional<std::vector<int>> _damageToBreakablesPerLevel;
    static std::optional<std::vector<int>> _damageToShootablePerLevel;
    static std::optional<PackList> _shopMeatPacks;
    static std::optional<PackList> _shopMutagenPacks;
    static std::optional<PackList> _currencyAdRewardConfig;
    static std::optional<PackList> _lootBoxConfigs;
    static std::optional<PackList> _lootBoxRewardAmount;
    static std::optional<std::vector<PriceInGems>> _currencyPricesInGems;
};

}  // namespace vexa
