/*
 * Exercises the quest record as one object that keeps a list of claimed quest ids and at most one
 * progress counter. The tests change it through its methods and compare its stored and full JSON
 * texts, or read a text and query the result. The claimed list is written even when empty, whereas
 * an absent counter is left out of the stored text and appears as null in the full one.
 */
#include "game/core/save/QuestSave.h"

#include <gtest/gtest.h>

#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

TEST(QuestSaveTest, NewRecordHoldsAnEmptyClaimedList) {
    ExpectStoredForm(QuestSave{}, R"({"_claimed":[]})");
    EXPECT_EQ(Read<QuestSave>(R"({"_claimed":[]})").QuestProgress(), nullptr);
}

TEST(QuestSaveTest, PopulatedRecord) {
    QuestSave save;
    save.ClaimQuest("q-1");
    save.ClaimQuest("q-2");
    // The call returns a reference into the record, so setting 4 on it changes what save writes.
    save.GetOrCreateQuestProgressSave("q-3").SetProgress(4);
    ExpectStoredForm(save, R"({"_claimed":["q-1","q-2"],"_questProgress":{"_id":"q-3","_progress":4}})");
    EXPECT_EQ(Full(save), R"({"_claimed":["q-1","q-2"],"_questProgress":{"_id":"q-3","_progress":4}})");
    ExpectFullFormReadsBack(save);
    EXPECT_EQ(Full(QuestSave{}), R"({"_claimed":[],"_questProgress":null})");
    ExpectFullFormReadsBack(QuestSave{});
}

TEST(QuestSaveTest, ZeroProgressIsLeftOutAndReadsBackZero) {
    QuestSave save;
    save.GetOrCreateQuestProgressSave("q-3");
    ExpectStoredForm(save, R"({"_claimed":[],"_questProgress":{"_id":"q-3"}})");
    // The count is missing from the text, so reading has to supply 0. The counter itself still
    // exists because its id was written.
    QuestSave read = Read<QuestSave>(Stored(save));
    ASSERT_NE(read.QuestProgress(), nullptr);
    EXPECT_EQ(read.QuestProgress()->Progress(), 0);
}

TEST(QuestSaveTest, GetOrCreateKeepsOnlyTheSameQuestsCounter) {
    QuestSave save;
    save.GetOrCreateQuestProgressSave("a").SetProgress(5);
    EXPECT_EQ(save.GetOrCreateQuestProgressSave("a").Progress(), 5);
    EXPECT_TRUE(save.CheckQuestProgressExists("a"));
    // The record has room for one counter, so asking for b replaces the one of a: its count of 5
    // is gone and b starts at 0.
    QuestProgress& other = save.GetOrCreateQuestProgressSave("b");
    EXPECT_EQ(other.Id(), "b");
    EXPECT_EQ(other.Progress(), 0);
    EXPECT_FALSE(save.CheckQuestProgressExists("a"));
    save.ResetQuestProgress();
    EXPECT_EQ(save.QuestProgress(), nullptr);
    EXPECT_FALSE(save.CheckQuestProgressExists("b"));
}

// A claim lists its quest once, however often it runs: the claimed count is the game's progress index.
TEST(QuestSaveTest, ClaimsAreListedInOrderAndEachQuestOnce) {
    QuestSave save;
    save.ClaimQuest("x");
    save.ClaimQuest("y");
    save.ClaimQuest("x");
    save.ClaimQuest("y");
    // The repeated claims of x and y neither add entries nor move the existing ones.
    EXPECT_EQ(save.ClaimedQuests(), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(save.IsQuestClaimed("x"));
    EXPECT_FALSE(save.IsQuestClaimed("X"));  // ordinal comparison
    save.ClaimQuest("X");
    EXPECT_EQ(save.ClaimedQuests(), (std::vector<std::string>{"x", "y", "X"}));
    save.ForceRemoveQuestFromClaimed("x");
    EXPECT_EQ(save.ClaimedQuests(), (std::vector<std::string>{"y", "X"}));
    // Removing an id that is not listed leaves the list as it is.
    save.ForceRemoveQuestFromClaimed("not-claimed");
    EXPECT_EQ(save.ClaimedQuests(), (std::vector<std::string>{"y", "X"}));
    ExpectStoredForm(save, R"({"_claimed":["y","X"]})");
}

// Records written before claims were kept single may list a quest twice: they load as they are, a new claim of that
// quest adds nothing, and a removal takes out the first occurrence.
TEST(QuestSaveTest, AStoredRecordThatListsAQuestTwiceLoadsAsItIs) {
    QuestSave save = Read<QuestSave>(R"({"_claimed":["x","y","x"]})");
    EXPECT_EQ(save.ClaimedQuests(), (std::vector<std::string>{"x", "y", "x"}));
    save.ClaimQuest("x");
    EXPECT_EQ(save.ClaimedQuests(), (std::vector<std::string>{"x", "y", "x"}));
    save.ForceRemoveQuestFromClaimed("x");
    EXPECT_EQ(save.ClaimedQuests(), (std::vector<std::string>{"y", "x"}));
    // The second x is still listed after one removal, so the quest still counts as claimed.
    EXPECT_TRUE(save.IsQuestClaimed("x"));
}

TEST(QuestSaveTest, ExplicitNullProgressReadsNone) {
    EXPECT_EQ(Read<QuestSave>(R"({"_claimed":["a"],"_questProgress":null})").QuestProgress(), nullptr);
    EXPECT_TRUE(Read<QuestSave>("{}").ClaimedQuests().empty());
}

}  // namespace
}  // namespace vexa::test
