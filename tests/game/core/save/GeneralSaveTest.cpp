/*
 * Checks the general record's two flags and its play time: a new record stores nothing, and set
 * values appear in the stored and full forms.
 */
#include "game/core/save/GeneralSave.h"

#include <gtest/gtest.h>

#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

GeneralSave Populated() {
    GeneralSave save;
    save.SetAppRated();
    save.SetIntroShown();
    save.AddPlayTime(10);
    save.AddPlayTime(3000000000);  // past 32 bits: play time is 64-bit
    return save;
}

TEST(GeneralSaveTest, NewRecordIsEmpty) {
    ExpectStoredForm(GeneralSave{}, "{}");
    EXPECT_FALSE(GeneralSave{}.AppRated());
    EXPECT_FALSE(GeneralSave{}.IntroShown());
    EXPECT_EQ(GeneralSave{}.PlayTime(), 0);
}

TEST(GeneralSaveTest, PopulatedRecord) {
    // Play time accumulates: 10 + 3000000000 gives 3000000010.
    ExpectStoredForm(Populated(), R"({"_appRated":true,"_introShown":true,"_playTime":3000000010})");
    EXPECT_EQ(Populated().PlayTime(), 3000000010);
}

TEST(GeneralSaveTest, FullFormReadsBack) {
    // The full form writes the defaults that the stored form leaves out.
    EXPECT_EQ(Full(GeneralSave{}), R"({"_appRated":false,"_introShown":false,"_playTime":0})");
    ExpectFullFormReadsBack(Populated());
}

}  // namespace
}  // namespace vexa::test
