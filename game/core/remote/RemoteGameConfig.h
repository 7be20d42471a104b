// `RemoteGameConfig`: every tuning value the game can change without a new build, at its built-in default. The
// publishing layer fills the one instance in place from the downloaded `game_config` section (field name = key).
#pragma once

#include <string>
#include <string_view>

#include "publishing/IRemoteGameConfig.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class RemoteGameConfig : public IRemoteGameConfig {
public:
    // A flag is an int: 0 is off, anything else on (autosaveEnabled is on only at 1).
    float campFoodPerEnemy = 1.5f;
    float campRewardPowerMod = 1.25f;
    int mutagenCooldown = 1800;
    int minionSpawnDuration = 3;
    float campInactiveTimeAfterDestruction = 60.0f;
    int autosaveEnabled = 1;
    int autosaveTimer = 60;
    int maxBodies = 7;
    int showRateUsAfterQuestIndex = 17;
    int minSystemMemoryForHighSetting = 2048;
    int minGraphicsMemoryForHighSetting = 768;
    // Comma lists indexed by level - 1.
    std::string breakableHealthPerBreakPowerLevel =
        "95,125,135,145,160,170,185,200,220,230,240,250,260,270,280,290,300,310,320";
    std::string damageToBreakablePerBreakPowerLevel =
        "8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30";
    std::string damageToShootablePerGearLevel = "2,4,6,8,10,12,14,16,18,20,22,24,26";
    int maxEvolutionLevel = 14;
    int buildingActionTimerAdBoost = 300;
    int breakableHitArcHalfSize = 35;
    int enemyHitArcHalfSize = 30;
    // [currency type value, amount]; a currency without a row has no rewarded ad.
    std::string currencyAdRewardConfig = R"(// [currency type value, amount one rewarded ad grants]
[
    [0, 10], // Meat
    [1, 1], // Mutagen
    [2, 10], // Plastic
    [3, 10], // Metal
    [4, 10], // Glass
    [5, 10], // Wood
    [6, 10], // Stone
    [7, 10], // Rubber
    [11, 1], // PinkFlower
    [13, 10], // Seeds
    [1000, 3], // Energy
    [20, 4], // ChipEmpty
])";
    int questIndexToUnlockBreakPowerButton = 1;
    int questIndexToUnlockEvoButton = 18;
    int questIndexToUnlockGearPowerButton = 106;
    int energyGenerationInterval = 1200;
    int huntEnergyCost = 5;
    float huntLeaveDelay = 2.5f;
    int maxEnergy = 30;
    int showNotEnoughBreakPowerPopover = 1;
    int localNotificationsEnabled = 1;
    float interstitialDelay = 6.0f;
    int minSecondsForNotifications = 60;
    int useAlternativeQuestsDatabase = 0;
    std::string alternativeQuestsDatabaseId;
    int breakPowerUpValue = 3;
    int breakPowerUpRefreshRate = 180;
    int minQuestIndexToShowBreakPowerUp = 18;
    int breakDamageEffectOnlyOnAction = 0;
    int converterTimerAdBoost = 300;
    int subtractedResourceListCount = 3;
    int maxNestLevel = 8;
    int minQuestIndexToShowPurchasesButton = 10;
    std::string raidName = "RAID";
    std::string discordChannel = "vexaDen";
    float minionRespawnTime = 10.0f;
    int panCameraAfterQuestRequirementsMet = 1;
    int autoReviveInHunt = 1;
    // [{"claimedQuests": int, "multiplier": float}, ...] in ascending order; empty: no factor.
    std::string buildingActionTimerMultiplierByClaimedQuests;
    float converterTimerMultiplier = 1.0f;
    int useAlternativeBreakPowerUpgradeRequirements = 0;
    int batchedAnalyticsSendInterval = 20;
    int showConverterBubblePointers = 1;
    int showMutagenFlowerBubblePointer = 0;
    float resourceCurrencyBlinkerRadius = 3.0f;
    int showRaidObjectiveEnemyPointers = 1;
    // Plain text, not JSON: the quests whose claiming opens raid scenes 1, 2 and 3.
    std::string raidLoadQuestIds = R"(87d3a690-7958-440f-aef5-a9bc6d5765c4,
        3263b12e-dcf8-4e4c-9851-b5d056d30ed3,
        720e0439-bf52-45d3-98a6-a17b9c369a24)";
    int maxExpandedResourceListCount = 10;
    int useOldStatButtonLayout = 0;
    int raidEncounterFov = 20;
    int showSquadPowerDisplay = 0;
    // [location id, currency type value, enable quest count, disable quest count]
    std::string lootBoxRewardsConfig = "[[0,9,73,9999],[1,8,88,9999],[2,10,147,9999],[3,0,29,9999],[4,1,41,9999]]";
    // [currency type value, amount]
    std::string lootBoxRewardAmount = "[[0,20],[9,6],[8,6],[10,2],[1,2]]";
    int lootBoxWaitTime = 10;
    int useLootBoxes = 0;
    int seedDropPerCamp = 8;
    int circuitDropPerCamp = 8;
    int doAudioResetAfterAd = 0;
    int minutePriceInGems = 2;
    int skipTimeByGems = 0;
    int skipTimeByGemsInFull = 0;
    int topUpResourcesByGems = 0;
    int topUpResourcesByGemsInFull = 0;
    int showResourceAdShortcut = 1;
    // `price` gems buy `amount` units of the currency named by `type`.
    std::string resourcePricesInGems = R"([
    {
        "type": "Gem",
        "price": 1,
        "amount": 10,
    },
    {
        "type": "Meat",
        "price": 10,
        "amount": 10,
    },
    {
        "type": "Mutagen",
        "price": 15,
        "amount": 1,
    },
    {
        "type": "Wood",
        "price": 10,
        "amount": 10,
    },
    {
        "type": "Metal",
        "price": 10,
        "amount": 10,
    },
    {
        "type": "Glass",
        "price": 10,
        "amount": 10,
    },
    {
        "type": "Plastic",
        "price": 10,
        "amount": 10,
    },
    {
        "type": "Stone",
        "price": 10,
        "amount": 10,
    },
    {
        "type": "Rubber",
        "price": 10,
        "amount": 10,
    },
    {
        "type": "PinkFlower",
        "price": 10,
        "amount": 1,
    },
    {
        "type": "Seeds",
        "price": 10,
        "amount": 1,
    },
    {
        "type": "Energy",
        "price": 60,
        "amount": 3,
    }
])";
    // [gem price, amount]
    std::string shopMeatPacks = "[[100,100],[300,300],[1000,1000]]";
    std::string shopMutagenPacks = "[[150,10],[450,30],[1500,100]]";
    std::string achievementsSettings = R"([
    {
        "name": "Kill ghouls!",
        "type": 0,
        "targets": [10000],
    },
    {
        "name": "break objects!",
        "type": 1,
        "targets": [5000],
    }
])";
    // Rewards as [currency type value, amount]: meat, mutagen and gems.
    std::string skinRewards = R"([
    {
        "type": "1",
        "rewards": [[0, 150], [1, 10], [12, 300]]
    },
    {
        "type": "2",
        "rewards": [[0, 300], [1, 20], [12, 600]]
    },
    {
        "type": "3",
        "rewards": [[0, 450], [1, 30], [12, 900]]
    },
    {
        "type": "4",
        "rewards": [[0, 100], [1, 5], [12, 100]]
    },
    {
        "type": "5",
        "rewards": [[0, 100], [1, 5], [12, 100]]
    },
    {
        "type": "6",
        "rewards": [[0, 600], [1, 40], [12, 1200]]
    },
])";
    int showMagnifyingGlassOnDeviceResources = 0;
    int aiPowerPerAiLevel = 1;
    int cloudSaveEnabled = 1;
    int cloudSaveInterval = 480;

    static void Reflect(engine::TypeBuilder<RemoteGameConfig>& t);

    const engine::TypeInfo* RemoteConfigType() const override;
    void* RemoteConfigRecord() override { return this; }
    // Counts, caps, prices, quest indices, sizes and times are 0 or more, angles within their half turn, every
    // number finite and within an int; flags and texts take any value.
    std::string CheckRemoteValue(std::string_view key) const override;
};

}  // namespace vexa
