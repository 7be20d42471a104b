// The record's keys, and filling it in place from a downloaded `game_config` object.
#include "game/core/remote/RemoteGameConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "tests/game/core/remote/RemoteTesting.h"

namespace vexa::test {
namespace {

using RemoteGameConfigTest = RemoteFixture;

// Both names and order are compared, so a field that is added, renamed, removed or moved fails
// here until the list is changed with it. The names are the keys of the downloaded document, so a
// renamed field would no longer be filled by the old key.
TEST_F(RemoteGameConfigTest, FieldsAreTheKeysInDeclarationOrder) {
    const std::vector<std::string> expected = {
        "campFoodPerEnemy",
        "campRewardPowerMod",
        "mutagenCooldown",
        "minionSpawnDuration",
        "campInactiveTimeAfterDestruction",
        "autosaveEnabled",
        "autosaveTimer",
        "maxBodies",
        "showRateUsAfterQuestIndex",
        "minSystemMemoryForHighSetting",
        "minGraphicsMemoryForHighSetting",
        "breakableHealthPerBreakPowerLevel",
        "damageToBreakablePerBreakPowerLevel",
        "damageToShootablePerGearLevel",
        "maxEvolutionLevel",
        "buildingActionTimerAdBoost",
        "breakableHitArcHalfSize",
        "enemyHitArcHalfSize",
        "currencyAdRewardConfig",
        "questIndexToUnlockBreakPowerButton",
        "questIndexToUnlockEvoButton",
        "questIndexToUnlockGearPowerButton",
        "energyGenerationInterval",
        "huntEnergyCost",
        "huntLeaveDelay",
        "maxEnergy",
        "showNotEnoughBreakPowerPopover",
        "localNotificationsEnabled",
        "interstitialDelay",
        "minSecondsForNotifications",
        "useAlternativeQuestsDatabase",
        "alternativeQuestsDatabaseId",
        "breakPowerUpValue",
        "breakPowerUpRefreshRate",
        "minQuestIndexToShowBreakPowerUp",
        "breakDamageEffectOnlyOnAction",
        "converterTimerAdBoost",
        "subtractedResourceListCount",
        "maxNestLevel",
        "minQuestIndexToShowPurchasesButton",
        "raidName",
        "discordChannel",
        "minionRespawnTime",
        "panCameraAfterQuestRequirementsMet",
        "autoReviveInHunt",
        "buildingActionTimerMultiplierByClaimedQuests",
        "converterTimerMultiplier",
        "useAlternativeBreakPowerUpgradeRequirements",
        "batchedAnalyticsSendInterval",
        "showConverterBubblePointers",
        "showMutagenFlowerBubblePointer",
        "resourceCurrencyBlinkerRadius",
        "showRaidObjectiveEnemyPointers",
        "raidLoadQuestIds",
        "maxExpandedResourceListCount",
        "useOldStatButtonLayout",
        "raidEncounterFov",
        "showSquadPowerDisplay",
        "lootBoxRewardsConfig",
        "lootBoxRewardAmount",
        "lootBoxWaitTime",
        "useLootBoxes",
        "seedDropPerCamp",
        "circuitDropPerCamp",
        "doAudioResetAfterAd",
        "minutePriceInGems",
        "skipTimeByGems",
        "skipTimeByGemsInFull",
        "topUpResourcesByGems",
        "topUpResourcesByGemsInFull",
        "showResourceAdShortcut",
        "resourcePricesInGems",
        "shopMeatPacks",
        "shopMutagenPacks",
        "achievementsSettings",
        "skinRewards",
        "showMagnifyingGlassOnDeviceResources",
        "aiPowerPerAiLevel",
        "cloudSaveEnabled",
        "cloudSaveInterval",
    };
    const engine::TypeInfo* type = engine::TypeRegistry::Find<RemoteGameConfig>();
    // Stops the test if the record is not registered, as the loop below uses the pointer.
    ASSERT_NE(type, nullptr);
    std::vector<std::string> names;
    for (const auto& entry : type->fields())
        names.push_back(entry.field->name());
    EXPECT_EQ(names, expected);
}

// Shows how lenient the reader is: comments of both kinds, a $type entry and a comma after the
// last key pass without a warning. Numbers may cross between int and float as long as nothing is
// lost, so 3 fills a float and 90.0 fills an int.
TEST_F(RemoteGameConfigTest, FillsAHandWrittenDocument) {
    const auto filled = Remote::FillFrom(R"({
        // tuned for the spring event
        "$type": "Some.Other.Config, Elsewhere",
        "maxEnergy": 40,
        "huntLeaveDelay": 3,      // an int where a float is expected
        "autosaveTimer": 90.0,    /* a whole number written as a float */
        "raidName": "SIEGE",
        "interstitialDelay": 6,   // not a key of this game
        "discordChannel": null,
    })");
    ASSERT_TRUE(filled) << filled.error().message;
    EXPECT_EQ(Remote::MaxEnergy(), 40);
    EXPECT_EQ(Remote::HuntLeaveDelay(), 3.0f);
    EXPECT_EQ(Remote::AutosaveTimer(), 90);
    EXPECT_EQ(Remote::RaidName(), "SIEGE");
    // A null counts like an absent key: the default stays and nothing is logged.
    EXPECT_EQ(Remote::DiscordChannel(), "vexaDen");
    // maxBodies is not in the document and keeps its default of 7.
    EXPECT_EQ(Remote::MaxBodies(), 7);
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 0) << Join(Logged(), "\n");
}

TEST_F(RemoteGameConfigTest, AbsentKeysKeepTheCurrentValue) {
    // The cached copy first, then the download: a key only the first holds survives the second.
    ASSERT_TRUE(Remote::FillFrom(R"({"maxEnergy": 40, "raidName": "SIEGE"})"));
    ASSERT_TRUE(Remote::FillFrom(R"({"maxBodies": 3})"));
    EXPECT_EQ(Remote::MaxEnergy(), 40);
    EXPECT_EQ(Remote::RaidName(), "SIEGE");
    EXPECT_EQ(Remote::MaxBodies(), 3);
    // Neither document names autosaveTimer, so it still has its default. The record is thus the
    // sum of both fills over the defaults, with the later one winning only for the keys it holds.
    EXPECT_EQ(Remote::AutosaveTimer(), 60);
}

TEST_F(RemoteGameConfigTest, AValueOfTheWrongKindKeepsTheFieldAndWarnsOnce) {
    struct Case {
        std::string key;
        nlohmann::json value;
    };
    // Nothing is rounded or converted to make a value fit: 2.5 is not cut to 2 and "45" is not
    // read as 45. The last three have the right kind and are refused for their range, in the same
    // way and with the same single warning.
    const std::vector<Case> cases = {
        {"maxEnergy", 2.5},                        // not a whole number
        {"maxEnergy", 1e12},                       // beyond an int
        {"maxEnergy", "45"},                       // digits in a string
        {"useLootBoxes", true},                    // flags are ints
        {"huntLeaveDelay", "2"},                   //
        {"huntLeaveDelay", 1e39},                  // beyond a float
        {"raidName", 5},                           //
        {"skinRewards", nlohmann::json::array()},  // a JSON value where its text is expected
        {"maxEnergy", -5},                         // a cap below 0
        {"huntLeaveDelay", -1.0},                  // a time below 0
        {"huntLeaveDelay", 1e20},                  // a float, but past every whole second an int holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.value.dump());
        Restart();
        // Moves the fields away from their defaults first, such as maxEnergy from 30 to 40. A
        // refusal that put the default back, instead of leaving the field alone, would then be
        // caught.
        ASSERT_TRUE(Remote::FillFrom(R"({"maxEnergy": 40, "useLootBoxes": 1, "huntLeaveDelay": 4,
                                         "raidName": "SIEGE", "skinRewards": "[]"})"));
        // This has to be a copy. A reference to the live record would change along with the fill,
        // and the checks below would compare the record with itself.
        const RemoteGameConfig before = Remote::Config();

        Fill(c.key, c.value);
        Fill("maxBodies", 3);  // the rest of a document still applies

        EXPECT_EQ(Remote::MaxEnergy(), before.maxEnergy);
        // The flag was on already, so for the case that sends true this check cannot show a
        // refusal; the warning counted below does.
        EXPECT_EQ(Remote::UseLootBoxes(), true);
        EXPECT_EQ(Remote::HuntLeaveDelay(), before.huntLeaveDelay);
        EXPECT_EQ(Remote::RaidName(), before.raidName);
        EXPECT_EQ(Remote::Config().skinRewards, before.skinRewards);
        EXPECT_EQ(Remote::MaxBodies(), 3);
        // One warning in all, and it names the bad key, so the good maxBodies raised none.
        EXPECT_EQ(CountLogged(engine::LogType::Warning), 1) << Join(Logged(), "\n");
        EXPECT_EQ(WarningsNaming(c.key), 1);
    }
}

// There is no Restart between the two fills. What has been reported is remembered across
// documents, so a cached copy and a download with the same mistake give one warning, not two.
TEST_F(RemoteGameConfigTest, TheSameBadValueInTwoDocumentsWarnsOnce) {
    ASSERT_TRUE(Remote::FillFrom(R"({"maxEnergy": "lots"})"));
    ASSERT_TRUE(Remote::FillFrom(R"({"maxEnergy": "lots"})"));
    EXPECT_EQ(WarningsNaming("maxEnergy"), 1);
    // No good value was filled before, so the value in force is the built-in 30.
    EXPECT_EQ(Remote::MaxEnergy(), 30);
}

TEST_F(RemoteGameConfigTest, ADocumentThatIsNotAnObjectFailsAndChangesNothing) {
    // With 40 in force, both a reset to 30 and a 50 taken from one of the bad texts would show.
    ASSERT_TRUE(Remote::FillFrom(R"({"maxEnergy": 40})"));
    // The first two do not parse; the others are valid JSON with something other than an object at
    // the top, and the array is refused even though it holds a good object. The second text breaks
    // off after maxEnergy has been given as 50, so a fill that wrote fields while still parsing
    // would leave 50 behind.
    for (const char* text : {"", "{ \"maxEnergy\": 50", "[{\"maxEnergy\": 50}]", "50", "null", "\"maxEnergy\""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Remote::FillFrom(text));
        EXPECT_EQ(Remote::MaxEnergy(), 40);
    }
    // The caller (the publishing layer) reports a failed document; nothing is logged here.
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 0);
}

}  // namespace
}  // namespace vexa::test
