/*
 * Marks cinematics as shown in a save record and checks the list of numbers it is stored as. A
 * cinematic marked again keeps its first place and is not repeated, so three calls for two
 * cinematics give [100,1].
 */
#include "game/core/save/CinematicsSave.h"

#include <gtest/gtest.h>

#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

TEST(CinematicsSaveTest, NewRecord) {
    ExpectStoredForm(CinematicsSave{}, R"({"_shownCinematics":[]})");
}

TEST(CinematicsSaveTest, ShownOnceAsNumbers) {
    CinematicsSave save;
    save.SetCinematicShown(CinematicType::SecondEggReturn);
    save.SetCinematicShown(CinematicType::CrocodileIntro);
    save.SetCinematicShown(CinematicType::SecondEggReturn);
    EXPECT_TRUE(save.WasCinematicShown(CinematicType::CrocodileIntro));
    EXPECT_FALSE(save.WasCinematicShown(CinematicType::FarmEnd));
    ExpectStoredForm(save, R"({"_shownCinematics":[100,1]})");
    ExpectFullFormReadsBack(save);
}

}  // namespace
}  // namespace vexa::test
