// Every remote key: its built-in default, a good downloaded value and a bad one, read through its Remote member.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "tests/game/core/remote/RemoteTesting.h"

namespace vexa::test {
namespace {

// Takes the remote keys through the same three rounds: the default, a good value and a bad one.
// Cases holds a row for each key, with a reader that turns the result into text and the texts to
// expect; small helpers build the rows of plain keys, while keys that are parsed or feed several
// getters are written out. One test proves that the rows and the fields of the record match, and
// the other can then loop over the rows alone. Its rounds each begin with Restart, because a value
// cached in one would hide the value of the next.
struct KeyCase {
    std::string key;
    // May join several lookups into one text, so that a single comparison covers all that a key
    // feeds.
    std::function<std::string()> read;
    std::string defaultValue;
    nlohmann::json good;
    std::string goodValue;
    // A wrong kind for plain keys (the field keeps its value), a text that does not read for parsed ones.
    nlohmann::json bad;
};

// 42 serves as the good value for all these keys, so a new one needs a range that allows 42 and a
// default other than 42; otherwise the good round fails or proves nothing. Such a key needs a row
// of its own.
KeyCase Int(std::string key, std::function<int()> read, int defaultValue) {
    // The lambda captures the getter by value because the row outlives this call; a reference to
    // the parameter would dangle.
    return {std::move(key), [read] { return Show(read()); }, Show(defaultValue), 42, "42", "many"};
}

// 0.75 is exact in binary, so the text to expect is free of rounding. It also lies inside the
// ranges of the keys that are listed with this helper.
KeyCase Float(std::string key, std::function<float()> read, float defaultValue) {
    return {std::move(key), [read] { return Show(read()); }, Show(defaultValue), 0.75, "0.75", "fast"};
}

// Any value but 0 is on: a flag that is off by default is switched on with 2.
KeyCase Flag(std::string key, std::function<bool()> read, bool defaultOn) {
    // The good value is the one that flips the flag: a flag that is on gets 0 and must read off,
    // one that is off gets 2 and must read on. The bad value is the word "on", as flags are
    // numbers.
    return {
        std::move(key), [read] { return Show(read()); }, Show(defaultOn), defaultOn ? 0 : 2, Show(!defaultOn), "on"};
}

// The bad value has to be of another kind, here the number 5, because a plain text key takes a
// string as it stands.
KeyCase Text(std::string key, std::function<std::string()> read, std::string defaultValue) {
    return {std::move(key), std::move(read), std::move(defaultValue), "abc", "abc", 5};
}

// A row lists the key, the reader, the default as text, the good value, its text and the bad
// value. Where a value is itself a table, it is passed as a string holding JSON, since the field
// stores the text and a getter turns it into a table. The order of rows is free, as the check for
// completeness compares sets.
std::vector<KeyCase> Cases() {
    return {
        // Saving and cloud copy.
        {"autosaveEnabled", [] { return Show(Remote::Autosave()); }, "on", 2, "off", "on"},
        Int("autosaveTimer", Remote::AutosaveTimer, 60),
        {"cloudSaveEnabled",
         [] { return Show(Remote::CloudSaveEnabled()) + "/" + Show(Remote::CloudSaveSettings().IsCloudSaveEnabled()); },
         "on/on", 0, "off/off", "yes"},
        {"cloudSaveInterval",
         [] {
             // Reads the same key by both routes, the plain getter and the settings object, which
             // must agree: 90 gives 90/90.
             return Show(Remote::CloudSaveInterval()) + "/" +
                    Show(Remote::CloudSaveSettings().CloudSaveUploadInterval());
         },
         "480/480", 90, "90/90", "often"},
        // Device, notifications, analytics, chat.
        Int("minSystemMemoryForHighSetting", Remote::MinSystemMemoryForHighSetting, 2048),
        Int("minGraphicsMemoryForHighSetting", Remote::MinGraphicsMemoryForHighSetting, 768),
        Flag("localNotificationsEnabled", Remote::LocalNotificationsEnabled, true),
        Float("interstitialDelay", Remote::InterstitialDelay, 6.0f),
        Int("minSecondsForNotifications", Remote::MinSecondsForNotifications, 60),
        Int("batchedAnalyticsSendInterval", Remote::BatchedAnalyticsSendInterval, 20),
        Text("discordChannel", Remote::DiscordChannel, "vexaDen"),
        Int("showRateUsAfterQuestIndex", Remote::RateUsAfterQuestIndex, 17),
        Flag("doAudioResetAfterAd", Remote::DoAudioResetAfterAd, false),
        // Energy, hunts and camps.
        Int("energyGenerationInterval", Remote::EnergyGenerationInterval, 1200),
        Int("maxEnergy", Remote::MaxEnergy, 30),
        Float("huntLeaveDelay", Remote::HuntLeaveDelay, 2.5f),
        Flag("autoReviveInHunt", Remote::AutoReviveInHunt, true),
        Float("campFoodPerEnemy", Remote::CampFoodPerEnemy, 1.5f),
        Float("campRewardPowerMod", Remote::CampRewardPower, 1.25f),
        Float("campInactiveTimeAfterDestruction", Remote::CampInactiveTimeAfterDestruction, 60.0f),
        Int("seedDropPerCamp", Remote::SeedDropPerCamp, 8),
        Int("circuitDropPerCamp", Remote::CircuitDropPerCamp, 8),
        // Combat and breaking.
        {"breakableHealthPerBreakPowerLevel",
         [] {
             // A level past the end takes the last entry. With "10, 20 ,30", level 0 gives 10 and
             // levels 18 and 99 both give 30; the blanks around 20 do no harm. The x in the bad
             // text gives up the whole list, not just its own place.
             return Show(Remote::GetBreakableHealthForLevel(0)) + "," + Show(Remote::GetBreakableHealthForLevel(18)) +
                    "," + Show(Remote::GetBreakableHealthForLevel(99));
         },
         "95,320,320", "10, 20 ,30", "10,30,30", "10,x,30"},
        {"damageToBreakablePerBreakPowerLevel",
         [] {
             // A level below 0 takes the first entry and one past the end the last, so "1,2" gives
             // 1 for level -1 and 2 for level 22. An empty item, as in "1,,2", makes the text bad.
             return Show(Remote::GetDamageToBreakableForLevel(-1)) + "," +
                    Show(Remote::GetDamageToBreakableForLevel(22));
         },
         "8,30", "1,2", "1,2", "1,,2"},
        {"damageToShootablePerGearLevel",
         [] {
             // With one entry, the first and the last are the same, so both levels give 5. An
             // empty text is a bad value here, not an empty table.
             return Show(Remote::GetDamageToShootableForLevel(-1)) + "," +
                    Show(Remote::GetDamageToShootableForLevel(50));
         },
         "2,26", "5", "5,5", ""},
        Int("breakableHitArcHalfSize", Remote::BreakableHitArcHalfSize, 35),
        Int("enemyHitArcHalfSize", Remote::EnemyHitHalfArcSize, 30),
        Flag("showNotEnoughBreakPowerPopover", Remote::ShowCantBreakPopover, true),
        Int("breakPowerUpValue", Remote::BreakPowerUpValue, 3),
        Int("breakPowerUpRefreshRate", Remote::BreakPowerUpRefreshRate, 180),
        Int("minQuestIndexToShowBreakPowerUp", Remote::MinQuestIndexToShowBreakPowerUp, 18),
        Flag("breakDamageEffectOnlyOnAction", Remote::BreakDamageEffectOnlyOnAction, false),
        Int("maxBodies", Remote::MaxBodies, 7),
        Float("minionRespawnTime", Remote::MinionRespawnTime, 10.0f),
        Int("aiPowerPerAiLevel", Remote::AiPowerPerAiLevel, 1),
        // Base building, quests, raids and loot boxes.
        Int("maxEvolutionLevel", Remote::MaxEvolutionLevel, 14),
        Int("maxNestLevel", Remote::MaxNestLevel, 8),
        Int("minionSpawnDuration", Remote::MinionSpawnDuration, 3),
        Int("mutagenCooldown", Remote::MutagenGeneratorCooldown, 1800),
        {"buildingActionTimerMultiplierByClaimedQuests",
         [] {
             // The entry with the highest count that the claims have reached applies: 0 and 5
             // claims give 0.5, and 10 claims give 0.25. The good text ends in a trailing comma,
             // which is accepted.
             return Show(Remote::GetBuildingActionTimerMultiplier(0)) + "," +
                    Show(Remote::GetBuildingActionTimerMultiplier(5)) + "," +
                    Show(Remote::GetBuildingActionTimerMultiplier(10));
         },
         "1,1,1", R"([{"claimedQuests": 0, "multiplier": 0.5}, {"claimedQuests": 10, "multiplier": 0.25},])",
         "0.5,0.5,0.25", R"([{"claimedQuests": 0, "multiplier": "half"}])"},
        Float("converterTimerMultiplier", Remote::ConverterTimerMultiplier, 1.0f),
        Flag("useAlternativeBreakPowerUpgradeRequirements", Remote::UseAlternativeBreakPowerUpgradeRequirements, false),
        Flag("useAlternativeQuestsDatabase", Remote::UseAlternativeQuestsDatabase, false),
        Text("alternativeQuestsDatabaseId", Remote::AlternativeQuestsDatabaseId, ""),
        Flag("showConverterBubblePointers", Remote::ShowConverterBubblePointers, true),
        Flag("showMutagenFlowerBubblePointer", Remote::ShowMutagenFlowerBubblePointer, false),
        {"raidLoadQuestIds", [] { return Join(Remote::RaidLoadQuestIds(), "|"); },
         "87d3a690-7958-440f-aef5-a9bc6d5765c4|3263b12e-dcf8-4e4c-9851-b5d056d30ed3|"
         "720e0439-bf52-45d3-98a6-a17b9c369a24",
         " a ,b,\n\tc,", "a|b|c|", 7},
        Int("raidEncounterFov", Remote::RaidEncounterFov, 20),
        Flag("showRaidObjectiveEnemyPointers", Remote::ShowRaidObjectiveEnemyPointers, true),
        {"lootBoxRewardsConfig",
         [] { return Show(Remote::GetLootBoxConfig(0)) + ";" + Show(Remote::GetLootBoxConfig(5)); },
         "9/10/6/73/9999;none", "[[5, 0, 1, 2]]", "none;0/10/20/1/2", "[[0, 9, 73]]"},
        {"lootBoxRewardAmount",
         [] {
             // A good table replaces the built-in one and is not merged with it. [[12, 5]] gives 5
             // gems, and meat and cooked meat drop from 20 and 6 to 0, the result for a currency
             // that has no entry. The bad text is an object, where pairs in an array are expected.
             return Show(Remote::GetLootCurrencyAmount(CurrencyType::Meat)) + "," +
                    Show(Remote::GetLootCurrencyAmount(CurrencyType::CookedMeat)) + "," +
                    Show(Remote::GetLootCurrencyAmount(CurrencyType::Gem));
         },
         "20,6,0", "[[12, 5]]", "0,0,5", R"({"0": 20})"},
        {"lootBoxWaitTime", [] { return Show(Remote::GetLootBoxConfig(0)); }, "9/10/6/73/9999", 3, "9/3/6/73/9999",
         "long"},
        Flag("useLootBoxes", Remote::UseLootBoxes, false),
        {"achievementsSettings", [] { return Show(Remote::GetAchievements()); },
         "Kill ghouls!:0:10000;break objects!:1:5000",
         R"([{"name": "Hunt", "type": "BreakObjects", "targets": [1, 2]}])", "Hunt:1:1,2",
         R"([{"name": "X", "type": 7, "targets": []}])"},
        // Rewarded ads, gems and the shop.
        {"currencyAdRewardConfig",
         [] {
             // Here too the table is replaced as a whole: gems get 7 and energy 1, while meat and
             // the empty chip fall to 0. In the bad text the first pair is complete, but the
             // second lacks its number and the defaults are used for all.
             return Show(Remote::GetCurrencyAdReward(CurrencyType::Meat)) + "," +
                    Show(Remote::GetCurrencyAdReward(CurrencyType::Gem)) + "," +
                    Show(Remote::GetCurrencyAdReward(CurrencyType::ChipEmpty)) + "," + Show(Remote::EnergyAdReward());
         },
         "10,0,4,3", "[[12, 7], [1000, 1]]", "0,7,0,1", "[[0, 10], [1000]]"},
        Int("buildingActionTimerAdBoost", Remote::BuildingActionTimerAdBoost, 300),
        Int("converterTimerAdBoost", Remote::ConverterTimerAdBoost, 300),
        Int("minutePriceInGems", Remote::MinutePriceInGems, 2),
        Flag("skipTimeByGems", Remote::SkipTimeByGems, false),
        Flag("skipTimeByGemsInFull", Remote::SkipTimeByGemsInFull, false),
        Flag("topUpResourcesByGems", Remote::TopUpResourcesByGems, false),
        Flag("topUpResourcesByGemsInFull", Remote::TopUpResourcesByGemsInFull, false),
        Flag("showResourceAdShortcut", Remote::ShowResourceAdShortcut, true),
        {"resourcePricesInGems",
         [] {
             // The text reads type:price/amount, or none for a currency without a price. The good
             // table lists nails alone, so gems and energy lose their built-in prices. A price may
             // be a fraction, as 2.5 shows, and a type name that is not known makes the text bad.
             return Show(Remote::GetCurrencyPriceInGems(CurrencyType::Gem)) + ";" +
                    Show(Remote::GetCurrencyPriceInGems(CurrencyType::Energy)) + ";" +
                    Show(Remote::GetCurrencyPriceInGems(CurrencyType::Nails));
         },
         "12:1/10;1000:60/3;none", R"([{"type": "Nails", "price": 2.5, "amount": 4}])", "none;none;8:2.5/4",
         R"([{"type": "Diamond", "price": 1, "amount": 1}])"},
        Int("minQuestIndexToShowPurchasesButton", Remote::MinQuestIndexToShowPurchasesButton, 10),
        {"shopMeatPacks",
         [] {
             // Loading is part of the reader, so the second read of the bad round loads again and
             // must not add a warning. The bad text is a complete pair and is refused for its
             // negative number.
             Remote::LoadShopData();
             return Show(Remote::ShopMeatPacks());
         },
         "100x100,300x300,1000x1000", "[[5, 50]]", "5x50", "[[-5, 50]]"},
        {"shopMutagenPacks",
         [] {
             // Two packs come out where the default has three, so a shorter list is not topped up
             // from the default.
             Remote::LoadShopData();
             return Show(Remote::ShopMutagenPacks());
         },
         "150x10,450x30,1500x100", "[[1, 1], [2, 3]]", "1x1,2x3", "[[150]]"},
        {"skinRewards", [] { return Show(Remote::GetSkinsSettings()); },
         "1:0x150,1x10,12x300;2:0x300,1x20,12x600;3:0x450,1x30,12x900;4:0x100,1x5,12x100;5:0x100,1x5,12x100;"
         "6:0x600,1x40,12x1200",
         R"([{"type": "2", "rewards": [[12, 5]]}])", "2:12x5", R"([{"type": "1", "rewards": [[55, 5]]}])"},
        // Interface.
        Int("subtractedResourceListCount", Remote::SubtractedResourceListCount, 3),
        Int("maxExpandedResourceListCount", Remote::MaxExpandedResourceListCount, 10),
        Flag("useOldStatButtonLayout", Remote::UseOldStatButtonLayout, false),
        Flag("showSquadPowerDisplay", Remote::ShowSquadPowerDisplay, false),
        Flag("showMagnifyingGlassOnDeviceResources", Remote::ShowMagnifyingGlassOnDeviceResources, false),
        Flag("panCameraAfterQuestRequirementsMet", Remote::PanCameraOnQuestRequirementsMet, true),
        Float("resourceCurrencyBlinkerRadius", Remote::ResourceCurrencyBlinkerRadius, 3.0f),
        Text("raidName", Remote::RaidName, "RAID"),
        // Carried without a reader.
        Int("huntEnergyCost", Remote::HuntEnergyCost, 5),
        Int("questIndexToUnlockBreakPowerButton", Remote::QuestToUnlockBreakPowerButton, 1),
        Int("questIndexToUnlockEvoButton", Remote::QuestToUnlockEvoButton, 18),
        Int("questIndexToUnlockGearPowerButton", Remote::QuestToUnlockGearPowerButton, 106),
    };
}

using RemoteTest = RemoteFixture;

// Works in both directions: a field without a row fails, and so does a row whose key the record
// does not have. Without this test a new key could go unnoticed, since the other test sees only
// the rows.
TEST_F(RemoteTest, EveryKeyHasACase) {
    std::set<std::string> keys, covered;
    for (const auto& entry : engine::TypeRegistry::Find<RemoteGameConfig>()->fields())
        keys.insert(entry.field->name());
    // The second part of what insert returns is false when the key is there already. A set alone
    // would swallow a key listed twice.
    for (const KeyCase& c : Cases())
        EXPECT_TRUE(covered.insert(c.key).second) << c.key << " twice";
    EXPECT_EQ(covered, keys);
}

TEST_F(RemoteTest, EveryKeyDefaultGoodAndBadValue) {
    for (const KeyCase& c : Cases()) {
        SCOPED_TRACE(c.key);

        // The built-in texts hold comments and trailing commas: they must read without a warning.
        Restart();
        EXPECT_EQ(c.read(), c.defaultValue);
        EXPECT_EQ(CountLogged(engine::LogType::Warning), 0) << Join(Logged(), "\n");

        // Drops what the round before has cached. Without it, keys that keep their first read,
        // such as damageToShootablePerGearLevel, would still give the default after the fill.
        Restart();
        Fill(c.key, c.good);
        EXPECT_EQ(c.read(), c.goodValue);
        EXPECT_EQ(CountLogged(engine::LogType::Warning), 0) << Join(Logged(), "\n");

        // The bad value reads as the default, and warns once however often it is read.
        Restart();
        Fill(c.key, c.bad);
        EXPECT_EQ(c.read(), c.defaultValue);
        EXPECT_EQ(c.read(), c.defaultValue);
        // Counted after the fill and both reads, so the single warning must cover all three steps,
        // whichever of them raised it.
        EXPECT_EQ(CountLogged(engine::LogType::Warning), 1) << Join(Logged(), "\n");
        EXPECT_EQ(WarningsNaming(c.key), 1) << Join(Logged(), "\n");
    }
}

}  // namespace
}  // namespace vexa::test
