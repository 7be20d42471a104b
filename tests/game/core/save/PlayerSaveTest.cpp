/*
 * Checks how the player record's powers and AI levels are stored, read back and summed. Most tests
 * start from a new record or from a shared populated one and compare its text. The constructor's
 * values differ from what an absent member reads as, so absent, null and zero are tested
 * separately.
 */
#include "game/core/save/PlayerSave.h"

#include <gtest/gtest.h>

#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

PlayerSave Populated() {
    PlayerSave save;
    save.SetBreakPower(5);
    save.SetGearPower(2);
    save.SetEvolution(3);
    save.SetSquadPower(40);
    save.SetAiPower(AiPowerType::Yellow, 1);
    save.SetAiPower(AiPowerType::Green, 2);
    // Level 0 is set on purpose: it makes an entry of its own.
    save.SetAiPower(AiPowerType::Red, 0);
    return save;
}

TEST(PlayerSaveTest, NewRecordIsWrittenWithExactlyThreeMembers) {
    // Break power and evolution start at 1, not 0, so they are written. The empty map is written
    // too.
    EXPECT_EQ(Stored(PlayerSave{}), R"({"_aiPowerLevels":{},"_breakPower":1,"_evolution":1})");
}

TEST(PlayerSaveTest, PopulatedRecordWritesAiPowerKeysAsNumbers) {
    // Map int: the AiPowerType numbers as decimal text; a level of 0 in the map is still an entry.
    ExpectStoredForm(Populated(),
                     R"({"_aiPowerLevels":{"0":2,"2":0,"3":1},"_breakPower":5,"_evolution":3,"_gearPower":2,)"
                     R"("_squadPower":40})");
}

TEST(PlayerSaveTest, FullFormListsEveryMemberInDeclarationOrderAndReadsBack) {
    EXPECT_EQ(Full(Populated()), R"({"_breakPower":5,"_gearPower":2,"_evolution":3,"_squadPower":40,)"
                                 R"("_aiPowerLevels":{"0":2,"2":0,"3":1}})");
    ExpectFullFormReadsBack(Populated());
    ExpectFullFormReadsBack(PlayerSave{});
}

TEST(PlayerSaveTest, AbsentBreakPowerReadsZeroNotTheConstructorsOne) {
    PlayerSave read = Read<PlayerSave>(R"({"_evolution":1})");
    // The text holds only the evolution, so the constructor's 1 is replaced by 0.
    EXPECT_EQ(read.BreakPower(), 0);
    EXPECT_EQ(read.Evolution(), 1);
    EXPECT_EQ(read.GearPower(), 0);
    EXPECT_TRUE(read.AiPowerLevels().empty());
}

TEST(PlayerSaveTest, ZeroGearPowerIsLeftOutAndReadsBackZero) {
    PlayerSave save;
    save.SetGearPower(0);
    EXPECT_EQ(Stored(save).find("_gearPower"), std::string::npos);
    EXPECT_EQ(Read<PlayerSave>(Stored(save)).GearPower(), 0);
}

TEST(PlayerSaveTest, ExplicitNullKeepsTheConstructorsValue) {
    // Null differs from absence: the constructed 1 stays.
    EXPECT_EQ(Read<PlayerSave>(R"({"_breakPower":null,"_aiPowerLevels":null})").BreakPower(), 1);
}

TEST(PlayerSaveTest, AiPowerLevels) {
    PlayerSave save = Populated();
    // Green 2, red 0 and yellow 1 add up to 3.
    EXPECT_EQ(save.GetTotalAiPowerLevel(), 3);
    EXPECT_EQ(save.AiLevel(), 3);
    EXPECT_EQ(save.GetAiLevel(AiPowerType::Green), 2);
    // A type without an entry counts as level 0.
    EXPECT_EQ(save.GetAiLevel(AiPowerType::Purple), 0);
    save.SetAiPower(AiPowerType::Green, 7);
    EXPECT_EQ(save.GetAiLevel(AiPowerType::Green), 7);
    // Setting replaces the level, so the sum is 7 + 0 + 1.
    EXPECT_EQ(save.GetTotalAiPowerLevel(), 8);
    EXPECT_EQ(PlayerSave{}.GetTotalAiPowerLevel(), 0);
}

TEST(PlayerSaveTest, AiPowerKeysByNameAreNotAMapInt) {
    auto read = engine::JsonReader::Read<PlayerSave>(R"({"_aiPowerLevels":{"Green":2}})");
    ASSERT_FALSE(read);
    // The read fails, and its message gives the path to the offending key.
    EXPECT_NE(read.error().message.find("_aiPowerLevels.Green"), std::string::npos) << read.error().message;
}

}  // namespace
}  // namespace vexa::test
