/*
 * Checks that finished tutorials are stored as a list of enum numbers and that a record without
 * the list reads as empty.
 */
#include "game/core/save/TutorialSave.h"

#include <gtest/gtest.h>

#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

TEST(TutorialSaveTest, NewRecord) {
    ExpectStoredForm(TutorialSave{}, R"({"_completedTutorials":[]})");
}

TEST(TutorialSaveTest, StepsAreStoredAsNumbersOnce) {
    TutorialSave save;
    save.CompleteTutorial(TutorialType::Upgrade);
    save.CompleteTutorial(TutorialType::Movement);
    save.CompleteTutorial(TutorialType::Upgrade);
    EXPECT_TRUE(save.IsTutorialCompleted(TutorialType::Upgrade));
    EXPECT_FALSE(save.IsTutorialCompleted(TutorialType::Attack));
    // Upgrade is 2 and Movement 0: the list keeps the order of completion, and the repeated
    // Upgrade adds nothing.
    ExpectStoredForm(save, R"({"_completedTutorials":[2,0]})");
    ExpectFullFormReadsBack(save);
}

TEST(TutorialSaveTest, AbsentListReadsEmpty) {
    EXPECT_FALSE(Read<TutorialSave>("{}").IsTutorialCompleted(TutorialType::Movement));
    // Attack is stored as 4; renumbering the enum would make saved lists name other tutorials.
    EXPECT_TRUE(Read<TutorialSave>(R"({"_completedTutorials":[4]})").IsTutorialCompleted(TutorialType::Attack));
}

}  // namespace
}  // namespace vexa::test
