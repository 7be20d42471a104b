/*
 * Checks that a quest counter's stored text carries the count only when it is not zero, while the
 * id is written either way.
 */
#include "game/core/save/QuestProgress.h"

#include <gtest/gtest.h>

#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

TEST(QuestProgressTest, ZeroProgressIsLeftOut) {
    ExpectStoredForm(QuestProgress("q-7"), R"({"_id":"q-7"})");
    QuestProgress progress("q-7");
    progress.SetProgress(12);
    EXPECT_EQ(progress.Id(), "q-7");
    EXPECT_EQ(progress.Progress(), 12);
    ExpectStoredForm(progress, R"({"_id":"q-7","_progress":12})");
    EXPECT_EQ(Full(progress), R"({"_id":"q-7","_progress":12})");
    ExpectFullFormReadsBack(progress);
}

}  // namespace
}  // namespace vexa::test
