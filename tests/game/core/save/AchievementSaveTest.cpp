/*
 * Adds to achievement counters in a save record and compares the record with its JSON text.
 * Repeated additions for one type sum up under that type's member name, and a type never counted
 * reads as 0.
 */
#include "game/core/save/AchievementSave.h"

#include <gtest/gtest.h>

#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

TEST(AchievementSaveTest, NewRecordHoldsAnEmptyMap) {
    ExpectStoredForm(AchievementSave{}, R"({"_achievements":{}})");
}

TEST(AchievementSaveTest, ThreeBrokenObjects) {
    AchievementSave save;
    for (int i = 0; i < 3; ++i)
        save.AddAchievement(AchievementType::BreakObjects, 1);
    ExpectStoredForm(save, R"({"_achievements":{"BreakObjects":3}})");
    EXPECT_EQ(save.GetAchievement(AchievementType::BreakObjects), 3);
    EXPECT_EQ(save.GetAchievement(AchievementType::Ghouls), 0);
}

TEST(AchievementSaveTest, CountersAreKeyedByMemberName) {
    AchievementSave save;
    save.AddAchievement(AchievementType::Ghouls, 12);
    save.AddAchievement(AchievementType::BreakObjects, 57);
    ExpectStoredForm(save, R"({"_achievements":{"BreakObjects":57,"Ghouls":12}})");
    // The full form puts Ghouls first, while the stored form sorts keys by their text and starts
    // with BreakObjects. Both describe the same counters.
    EXPECT_EQ(Full(save), R"({"_achievements":{"Ghouls":12,"BreakObjects":57}})");
    ExpectFullFormReadsBack(save);
    EXPECT_EQ(Read<AchievementSave>(R"({"_achievements":{"Ghouls":2}})").GetAchievement(AchievementType::Ghouls), 2);
}

}  // namespace
}  // namespace vexa::test
