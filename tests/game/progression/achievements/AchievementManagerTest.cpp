// The lifetime counters: counted, written with the deed, read back in a new run, and their tier targets.
#include "game/progression/achievements/AchievementManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "game/core/level/AchievementCounter.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/AchievementSave.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

constexpr const char* kKey = "ACHIEVEMENTS_SAVE";

class AchievementManagerTest : public EngineFixture {
protected:
    // A process restart: what was not flushed is gone, and the store and the manager are built anew.
    static void NewRun() {
        engine::Preferences::DiscardPendingForTests();
        Save::ResetSave();
        AchievementManager::Reset();
    }
    // A record on disk from an earlier run.
    static void Stored(const std::string& text) {
        engine::Preferences::SetString(kKey, text);
        ASSERT_TRUE(engine::Preferences::Flush());
    }
    static AchievementManager& Manager() { return AchievementManager::Instance(); }
};

TEST_F(AchievementManagerTest, BreaksAreCountedIntoTheRecordAndSurviveANewRun) {
    for (int i = 0; i < 3; ++i)
        Manager().AddAchievement(AchievementType::BreakObjects, 1);
    EXPECT_EQ(Manager().GetAchievementStatus(AchievementType::BreakObjects), 3);
    EXPECT_EQ(Manager().GetAchievementStatus(AchievementType::Ghouls), 0);
    ASSERT_TRUE(engine::Preferences::Flush());
    NewRun();
    EXPECT_EQ(engine::Preferences::GetString(kKey), R"({"_achievements":{"BreakObjects":3}})");
    EXPECT_EQ(Manager().GetAchievementStatus(AchievementType::BreakObjects), 3);
    Manager().AddAchievement(AchievementType::BreakObjects, 2);
    EXPECT_EQ(Manager().GetAchievementStatus(AchievementType::BreakObjects), 5);
}

// The wallet is written to the preference store as soon as the loot lands, and other modules flush that store
// directly (ads, sign-in, an orderly exit): the count of the deed must be in the same flush.
TEST_F(AchievementManagerTest, ACountIsInTheVeryNextFlushWithoutASaveOfAllRecords) {
    Manager().AddAchievement(AchievementType::Ghouls, 1);
    ASSERT_TRUE(engine::Preferences::Flush());
    NewRun();
    EXPECT_EQ(Manager().GetAchievementStatus(AchievementType::Ghouls), 1);
}

// A cloud download reloads the store without a reboot in between: the counts go to the record the store holds now.
TEST_F(AchievementManagerTest, CountsFollowTheStoresRecordAcrossAReload) {
    Manager().AddAchievement(AchievementType::Ghouls, 4);
    engine::Preferences::SetString(kKey, R"({"_achievements":{"Ghouls":40}})");
    Save::Instance().Reset();
    EXPECT_EQ(Manager().GetAchievementStatus(AchievementType::Ghouls), 40);
    Manager().AddAchievement(AchievementType::Ghouls, 1);
    EXPECT_EQ(Save::Instance().GetData<AchievementSave>()->GetAchievement(AchievementType::Ghouls), 41);
}

TEST_F(AchievementManagerTest, ACounterOnlyGrowsAndStopsAtTheIntLimit) {
    Stored(R"({"_achievements":{"BreakObjects":2147483640}})");
    NewRun();
    Manager().AddAchievement(AchievementType::BreakObjects, -5);
    EXPECT_EQ(Manager().GetAchievementStatus(AchievementType::BreakObjects), 2147483640);
    Manager().AddAchievement(AchievementType::BreakObjects, 100);
    EXPECT_EQ(Manager().GetAchievementStatus(AchievementType::BreakObjects), INT_MAX);
}

TEST_F(AchievementManagerTest, ResetReadsTheCurrentRecordAndAFreshCopyOfTheSettings) {
    const Achievement* ghouls = Manager().TryGetAchievement(AchievementType::Ghouls);
    ASSERT_NE(ghouls, nullptr);
    EXPECT_EQ(ghouls->targets, std::vector<int>{10000});

    // Only breaks are defined now, with two tiers; the first entry of a type wins.
    Remote::Config().achievementsSettings = R"([{"name": "smash", "type": 1, "targets": [3, 6]},
                                                {"name": "later", "type": 1, "targets": [1]},])";
    Stored(R"({"_achievements":{"BreakObjects":3}})");
    NewRun();
    EXPECT_EQ(Manager().TryGetAchievement(AchievementType::Ghouls), nullptr);
    const Achievement* breaks = Manager().TryGetAchievement(AchievementType::BreakObjects);
    ASSERT_NE(breaks, nullptr);
    EXPECT_EQ(breaks->name, "smash");
    // Reached the first tier; counting goes on without a definition too.
    EXPECT_EQ(breaks->GetTargetByStatus(Manager().GetAchievementStatus(AchievementType::BreakObjects)), 6);
    Manager().AddAchievement(AchievementType::Ghouls, 1);
    EXPECT_EQ(Manager().GetAchievementStatus(AchievementType::Ghouls), 1);
}

TEST_F(AchievementManagerTest, TheTargetIsTheFirstAboveTheStatusElseTheLast) {
    const Achievement tiers{"tiers", AchievementType::Ghouls, {10, 50, 100}};
    const std::pair<int, int> cases[] = {{0, 10}, {9, 10}, {10, 50}, {99, 100}, {100, 100}, {150, 100}};
    for (const auto& [status, target] : cases)
        EXPECT_EQ(tiers.GetTargetByStatus(status), target) << status;
    EXPECT_EQ((Achievement{"none", AchievementType::Ghouls, {}}).GetTargetByStatus(5), 0);
}

// An enemy human lives below the progression layer and counts through the seam there.
TEST_F(AchievementManagerTest, ACountFromBelowReachesTheManagerEvenBeforeItIsBuilt) {
    AchievementCounter::AddAchievement(AchievementType::Ghouls, 1);
    AchievementCounter::AddAchievement(AchievementType::Ghouls, 1);
    EXPECT_EQ(Manager().GetAchievementStatus(AchievementType::Ghouls), 2);
}

}  // namespace
}  // namespace vexa::test
