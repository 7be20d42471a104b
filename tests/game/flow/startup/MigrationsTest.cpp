// The one-time start-up migrations on their own, over records an older build stored: each changes exactly what it
// is for, leaves everything else as it was, and stores what it changed.
#include "game/flow/startup/Migrations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/QuestSave.h"
#include "game/core/save/TimeStampSave.h"
#include "game/core/save/VexaBaseSave.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::Preferences;

// This raid quest and the second egg quest are the two claims that FixRaidQuestClaims takes back,
// so the ids must stay equal to the ones the migration looks for.
constexpr const char* kRaidQuestA = "2d106aaa-3df0-43aa-8138-a5e059fadb75";
constexpr const char* kEggQuestA = "d68b4cb8-d04b-41ae-81d8-6747966d6e5a";
constexpr const char* kEggQuestB = "e164e3da-4934-4a0e-8b8f-fd25f487b1ef";
// An id the migrations do not handle; it shows that other claims are neither removed nor counted.
constexpr const char* kOtherQuest = "0b6f2a1e-7c4d-4e8a-9f35-2d1c8b7a6e01";
// The keys under which the new minion station keeps its actions, one for each legacy station.
constexpr const char* kSpikyAction = "86f7e637-13f8-461c-b44a-550c6899171d";
constexpr const char* kDiloAction = "c01696aa-d41b-40f5-bf2a-345700574b4b";
constexpr const char* kCompyAction = "0d02e9b1-6db5-4819-a1d0-70d2e71d07ad";

// Each test opens a store with prepared records, calls a single migration directly and compares
// both the objects in memory and the stored text. No version check takes part here.
class MigrationsTest : public EngineFixture {
protected:
    // Remote values, saves and wallet are static, so they are reset around each test to keep one
    // test's records out of the next.
    void SetUp() override {
        EngineFixture::SetUp();
        Remote::ResetForTests();
        Save::ResetSave();
    }
    void TearDown() override {
        Save::ResetSave();
        Remote::ResetForTests();
        EngineFixture::TearDown();
    }
    // The store holds `records`, then the save store and the wallet are read from it, as start-up does.
    void Open(engine::PreferenceMap records) {
        // The order matters: the store first, then the reset that makes the saves read from it,
        // then the wallet, which needs the freshly read currency record.
        ASSERT_TRUE(Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>(std::move(records))));
        Save::ResetSave();
        Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
    }
    // The stored text of a record, as the next launch reads it.
    static std::string Stored(const char* key) { return Preferences::GetString(key); }
    // Looks the record up at each call, so that no reference from before a ResetSave stays in use.
    static QuestSave& Quests() { return *Save::Instance().GetData<QuestSave>(); }
    static int Wallet(CurrencyType type) { return Currencies::GetUnreserved(type); }
};

TEST_F(MigrationsTest, OldPreferencesGoButThisLaunchsKeysAndThePublishingKeysStay) {
    Open({{"LEGACY_KEY", std::string("old")},
          {"CURRENCIES_SAVE", std::string(R"({"_currencies":{"1":5}})")},
          {"korvel_device_id", std::string("device-7")},
          {"GDPRConsent", 1},
          {"WATCHED_REWARDED_AD_COUNTER", 3},
          {"WATCHED_INTERSTITIAL_AD_COUNTER", 2}});
    // Written after the store was opened, and that is what sets it apart from LEGACY_KEY, which
    // was already there. The migration must keep what the running launch has written.
    Preferences::SetString("VERSIONEER_VERSION_DATA_STORE", "written this launch");
    Migrations::DeleteOldPreferences();
    EXPECT_FALSE(Preferences::HasKey("LEGACY_KEY"));
    // A save record goes like any other old key, although the wallet has already been read from
    // it.
    EXPECT_FALSE(Preferences::HasKey("CURRENCIES_SAVE"));
    EXPECT_EQ(Preferences::GetString("korvel_device_id"), "device-7");
    EXPECT_EQ(Preferences::GetInt("GDPRConsent"), 1);
    EXPECT_EQ(Preferences::GetInt("WATCHED_REWARDED_AD_COUNTER"), 3);
    EXPECT_EQ(Preferences::GetInt("WATCHED_INTERSTITIAL_AD_COUNTER"), 2);
    EXPECT_EQ(Preferences::GetString("VERSIONEER_VERSION_DATA_STORE"), "written this launch");
}

TEST_F(MigrationsTest, TheLegacyHuntEnergyAndItsTimeMoveToTheWalletAndTheTimeStamps) {
    // In the currency record, key 1000 is energy and key 5 is wood. The wallet starts with 3
    // energy beside the 17 in the hunt record.
    Open({{"HUNT_SAVE", std::string(R"({"_energy":17,"_energyGenerationTimestamp":1700000123})")},
          {"TIME_STAMP_SAVE", std::string(R"({"_breakPowerUpTimestamp":42})")},
          {"CURRENCIES_SAVE", std::string(R"({"_currencies":{"5":5,"1000":3}})")}});
    Migrations::MoveHuntEnergy();
    // The legacy amount replaces the wallet's: 17, not 17 + 3 = 20.
    EXPECT_EQ(Wallet(CurrencyType::Energy), 17);
    EXPECT_EQ(Wallet(CurrencyType::Wood), 5);
    const auto* stamps = Save::Instance().GetData<TimeStampSave>();
    EXPECT_EQ(stamps->EnergyGenerationTimestamp(), 1700000123);
    // The stored text is checked as well as the object, since the next launch sees only what was
    // written.
    EXPECT_NE(Stored("TIME_STAMP_SAVE").find(R"("_energyGenerationTimestamp":1700000123)"), std::string::npos)
        << Stored("TIME_STAMP_SAVE");
    EXPECT_NE(Stored("TIME_STAMP_SAVE").find(R"("_breakPowerUpTimestamp":42)"), std::string::npos)
        << "the other time stamp is kept";
}

// Only a player at raid 1 holding exactly one red egg got the two claims by the bug; energy is clamped for everyone.
TEST_F(MigrationsTest, TheRaidClaimsAreUndoneOnlyForThePlayersTheBugReachedAndEnergyIsClampedForAll) {
    // The first four rows vary raid index and egg count around the one pair that is undone, 1 and
    // 1. The last row is not undone but still has its energy cut from 99 to 30, so the clamp does
    // not depend on that condition.
    struct Case {
        const char* name;
        int raid;
        int eggs;
        int energy;
        bool undone;
        int energyAfter;
    } cases[] = {
        {"raid 1, one egg", 1, 1, 12, true, 12},
        {"raid 1, two eggs", 1, 2, 12, false, 12},
        {"raid 1, no egg", 1, 0, 12, false, 12},
        {"raid 2, one egg", 2, 1, 12, false, 12},
        {"raid 0, one egg, too much energy", 0, 1, 99, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save::ResetSave();
        // Key 102 is the red egg and 1000 the energy. The first row thus opens with raid index 1
        // and the wallet {"102":1,"1000":12}, and the quest record holds two claims that may be
        // undone, one that may not, and a quest in progress.
        Open({{"GAME_PROGRESS_SAVE", std::string(R"({"_raidIndex":)") + std::to_string(c.raid) + "}"},
              {"CURRENCIES_SAVE", std::string(R"({"_currencies":{"102":)") + std::to_string(c.eggs) + R"(,"1000":)" +
                                      std::to_string(c.energy) + "}}"},
              {"QUEST_SAVE", nlohmann::json{{"_claimed", {kRaidQuestA, kEggQuestB, kOtherQuest}},
                                            {"_questProgress", {{"_id", kOtherQuest}}}}
                                 .dump()}});
        Migrations::FixRaidQuestClaims();
        // Both claims go together or not at all, while the unrelated claim stays in each case.
        EXPECT_EQ(Quests().IsQuestClaimed(kRaidQuestA), !c.undone);
        EXPECT_EQ(Quests().IsQuestClaimed(kEggQuestB), !c.undone);
        EXPECT_TRUE(Quests().IsQuestClaimed(kOtherQuest));
        // Undoing the claims also drops the quest in progress; otherwise it is left as it was.
        EXPECT_EQ(Quests().QuestProgress() == nullptr, c.undone);
        // The stored record must agree with the one in memory: the id is gone from the text
        // exactly when the claim is undone.
        EXPECT_EQ(Stored("QUEST_SAVE").find(kRaidQuestA) == std::string::npos, c.undone) << Stored("QUEST_SAVE");
        EXPECT_EQ(Wallet(CurrencyType::Energy), c.energyAfter);
        EXPECT_EQ(Wallet(CurrencyType::EggRed), c.eggs) << "the eggs themselves are the next migration's";
    }
}

TEST_F(MigrationsTest, TheRedEggCountFollowsTheClaimedEggQuests) {
    // The count is worked out anew from the claims and not adjusted. No claimed egg quest turns 1
    // egg into 0; both egg quests with an unrelated one turn 1 into 2, as the unrelated one adds
    // nothing; one claim with one egg stays at 1.
    struct Case {
        std::vector<std::string> claimed;
        int eggsBefore;
        int eggsAfter;
    } cases[] = {
        {{}, 1, 0},
        {{kEggQuestA}, 0, 1},
        {{kEggQuestA, kEggQuestB, kOtherQuest}, 1, 2},
        {{kEggQuestB}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.claimed));
        Save::ResetSave();
        const std::string wallet = R"({"_currencies":{"5":8,"102":)" + std::to_string(c.eggsBefore) + "}}";
        // Building the JSON from the vector gives an array for any length: no claims become [],
        // and one becomes an array with a single id.
        Open({{"QUEST_SAVE", R"({"_claimed":)" + nlohmann::json(c.claimed).dump() + "}"}, {"CURRENCIES_SAVE", wallet}});
        Migrations::FixEggCount();
        EXPECT_EQ(Wallet(CurrencyType::EggRed), c.eggsAfter);
        // The wallet is stored as one record, so the other currency in it has to survive the
        // rewrite.
        EXPECT_EQ(Wallet(CurrencyType::Wood), 8);
        // The next launch reads the same count.
        Save::ResetSave();
        // The wallet must be initialised again after the reset, as it would otherwise not be
        // reading the newly loaded record.
        Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
        EXPECT_EQ(Wallet(CurrencyType::EggRed), c.eggsAfter);
    }
}

// Each legacy station's running state (its timer, boost and what was paid) lands in its own action of the new
// station, and the legacy stations and the rest of the base stay as they were.
TEST_F(MigrationsTest, TheThreeLegacyStationsStateMovesIntoTheMinionStationsActions) {
    // Record 15 is the spiky station and 14 feeds the dilo action; 1 is an ordinary building.
    // There is no record for the third legacy station, and 14 has no time boost, so both kinds of
    // gap are covered.
    Open({{"GAME_PROGRESS_SAVE", std::string(R"({"_levels":[{"_nestLevel":3,"_buildingSaves":{
            "15":{"_level":2,"_timestamp":1000,"_timeBoost":60,"_resourcesPaid":[5,0,7]},
            "14":{"_level":1,"_timestamp":2000,"_resourcesPaid":[1]},
            "1":{"_level":4}}}]})")}});
    Migrations::MoveMinionStations();
    auto* progress = Save::Instance().GetData<GameProgressSave>();
    VexaBaseSave& base = progress->GetBaseSave();
    BuildingSave& station = base.GetBuildingSave(BuildingType::MinionStationBase);
    // Three actions are expected from two legacy records, because the station that was never built
    // gets one too.
    ASSERT_EQ(station.ActionSaves().size(), 3u);
    const ActionSave& spiky = station.ActionSaves().at(kSpikyAction);
    EXPECT_EQ(spiky.Timestamp(), 1000);
    EXPECT_EQ(spiky.TimeBoost(), 60);
    // The list is copied with its zero in place: the position says which resource was paid, so
    // dropping the 0 would move the 7 to another one.
    EXPECT_EQ(spiky.ResourcesPaid(), (std::vector<int>{5, 0, 7}));
    const ActionSave& dilo = station.ActionSaves().at(kDiloAction);
    EXPECT_EQ(dilo.Timestamp(), 2000);
    // A field the legacy record lacks arrives as zero.
    EXPECT_EQ(dilo.TimeBoost(), 0);
    EXPECT_EQ(dilo.ResourcesPaid(), (std::vector<int>{1}));
    EXPECT_EQ(station.ActionSaves().at(kCompyAction), ActionSave()) << "a station never built gives an empty action";
    // The legacy record is copied from, not emptied, so its level is still there.
    EXPECT_EQ(base.GetBuildingSave(BuildingType::SpikyStation).Level(), 2);
    EXPECT_EQ(base.GetBuildingSave(static_cast<BuildingType>(1)).Level(), 4);
    EXPECT_EQ(base.NestLevel(), 3);

    // Stored, so the next launch finds the actions.
    Save::ResetSave();
    // The pointer is fetched again after the reset; the references taken above belong to the
    // records from before it and are not used any more.
    progress = Save::Instance().GetData<GameProgressSave>();
    const BuildingSave& again = progress->GetBaseSave().GetBuildingSave(BuildingType::MinionStationBase);
    ASSERT_TRUE(again.ActionSaves().contains(kSpikyAction));
    EXPECT_EQ(again.ActionSaves().at(kSpikyAction).ResourcesPaid(), (std::vector<int>{5, 0, 7}));
}

}  // namespace
}  // namespace vexa::test
