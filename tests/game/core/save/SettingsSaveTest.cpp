/*
 * Checks the three settings switches, which start on in a new record but read as off when a text
 * lacks them. The stored form depends on that difference: a switch that is on is written, one that
 * is off is left out, and absence then means off.
 */
#include "game/core/save/SettingsSave.h"

#include <gtest/gtest.h>

#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

TEST(SettingsSaveTest, NewRecordHasEverySwitchOn) {
    ExpectStoredForm(SettingsSave{}, R"({"_haptics":true,"_music":true,"_sounds":true})");
}

TEST(SettingsSaveTest, AbsentSwitchReadsOff) {
    SettingsSave read = Read<SettingsSave>(R"({"_haptics":true,"_sounds":true})");
    EXPECT_FALSE(read.Music());
    EXPECT_TRUE(read.Sounds());
    EXPECT_TRUE(read.Haptics());
}

TEST(SettingsSaveTest, SwitchesOffAreLeftOut) {
    SettingsSave save;
    save.SetMusic(false);
    save.SetHaptics(false);
    ExpectStoredForm(save, R"({"_sounds":true})");
    save.SetSounds(false);
    ExpectStoredForm(save, "{}");
    save.SetMusic(true);
    EXPECT_TRUE(save.Music());
}

TEST(SettingsSaveTest, FullFormReadsBack) {
    SettingsSave save;
    save.SetSounds(false);
    EXPECT_EQ(Full(save), R"({"_music":true,"_sounds":false,"_haptics":true})");
    ExpectFullFormReadsBack(save);
}

}  // namespace
}  // namespace vexa::test
