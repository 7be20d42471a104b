/*
 * Checks the stored JSON of the two timestamps, for a new record and for set values, and that it
 * reads back.
 */
#include "game/core/save/TimeStampSave.h"

#include <gtest/gtest.h>

#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

TEST(TimeStampSaveTest, NewRecordHasNoTimers) {
    ExpectStoredForm(TimeStampSave{}, R"({"_breakPowerUpTimestamp":-1,"_energyGenerationTimestamp":-1})");
}

TEST(TimeStampSaveTest, Timestamps) {
    TimeStampSave save;
    save.SetBreakPowerUpTimestamp(1700000000);
    save.SetEnergyGenerationTimestamp(0);
    // A zero is left out of the text, while a new record's -1 is written, so an absent field has
    // to read as 0.
    ExpectStoredForm(save, R"({"_breakPowerUpTimestamp":1700000000})");
    EXPECT_EQ(save.BreakPowerUpTimestamp(), 1700000000);
    EXPECT_EQ(save.EnergyGenerationTimestamp(), 0);
    ExpectFullFormReadsBack(save);
    EXPECT_EQ(Read<TimeStampSave>("{}").BreakPowerUpTimestamp(), 0);
}

}  // namespace
}  // namespace vexa::test
