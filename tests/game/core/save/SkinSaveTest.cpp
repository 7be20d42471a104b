/*
 * Checks the skin record, which holds a list of unlocked skins that may be absent, one selected
 * skin and a flag for not asking again. SelectedSkin and DontAskToKeepSkin are written next to the
 * underscored members with the same values, but only the underscored ones are read.
 */
#include "game/core/save/SkinSave.h"

#include <gtest/gtest.h>

#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

// Unlocking Toxic twice is deliberate: the list becomes [1,1,2], with Toxic as 1 and Robot as 2.
SkinSave Populated() {
    SkinSave save;
    save.SetSkinUnlocked(SkinType::Toxic);
    save.SetSkinUnlocked(SkinType::Toxic);
    save.SetSkinUnlocked(SkinType::Robot);
    save.SelectSkin(SkinType::Robot);
    save.SetDontAskToKeepSkin(true);
    return save;
}

TEST(SkinSaveTest, NewRecordIsWrittenEmpty) {
    // No unlocked list (null, not empty), Default selected, the question not switched off.
    ExpectStoredForm(SkinSave{}, "{}");
    EXPECT_FALSE(SkinSave{}.UnlockedSkins().has_value());
}

TEST(SkinSaveTest, PopulatedRecordAlsoWritesTheReadOnlyProperties) {
    ExpectStoredForm(Populated(), R"({"DontAskToKeepSkin":true,"SelectedSkin":2,"_dontAskToKeepSkin":true,)"
                                  R"("_selectedSkin":2,"_unlockedSkins":[1,1,2]})");
}

TEST(SkinSaveTest, ReadOnlyPropertiesAreNotRead) {
    SkinSave save = Read<SkinSave>(R"({"DontAskToKeepSkin":true,"SelectedSkin":3})");
    // The text names skin 3, but _selectedSkin is absent, so Default stays.
    EXPECT_EQ(save.SelectedSkin(), SkinType::Default);
    EXPECT_FALSE(save.DontAskToKeepSkin());
}

TEST(SkinSaveTest, FullFormReadsBack) {
    EXPECT_EQ(Full(SkinSave{}), R"({"_unlockedSkins":null,"_selectedSkin":0,"_dontAskToKeepSkin":false,)"
                                R"("SelectedSkin":0,"DontAskToKeepSkin":false})");
    ExpectFullFormReadsBack(SkinSave{});
    ExpectFullFormReadsBack(Populated());
}

TEST(SkinSaveTest, SetSkinUnlockedTwiceListsItTwice) {
    SkinSave save;
    save.SetSkinUnlocked(SkinType::Toxic);
    save.SetSkinUnlocked(SkinType::Toxic);
    ASSERT_TRUE(save.UnlockedSkins().has_value());
    EXPECT_EQ(*save.UnlockedSkins(), (std::vector<SkinType>{SkinType::Toxic, SkinType::Toxic}));
    EXPECT_TRUE(save.IsSkinUnlocked(SkinType::Toxic));
}

// State 2 is the selected skin, 1 an unlocked one that is not selected, and 0 a locked one.
// Default counts as unlocked although the list [1,1,2] does not contain it.
TEST(SkinSaveTest, SkinStates) {
    SkinSave save = Populated();
    EXPECT_EQ(save.GetSkinState(SkinType::Robot), 2);
    EXPECT_EQ(save.GetSkinState(SkinType::Default), 1);  // while another skin is selected
    EXPECT_EQ(save.GetSkinState(SkinType::Toxic), 1);
    EXPECT_EQ(save.GetSkinState(SkinType::Lava), 0);
    EXPECT_EQ(SkinSave{}.GetSkinState(SkinType::Default), 2);
}

TEST(SkinSaveTest, WithoutAListOnlyDefaultIsUnlocked) {
    SkinSave save;
    EXPECT_TRUE(save.IsSkinUnlocked(SkinType::Default));
    EXPECT_FALSE(save.IsSkinUnlocked(SkinType::Aerial));
    // An empty list is not the same as no list: it is kept on reading and written back as [].
    SkinSave empty = Read<SkinSave>(R"({"_unlockedSkins":[]})");
    ASSERT_TRUE(empty.UnlockedSkins().has_value());
    EXPECT_FALSE(empty.IsSkinUnlocked(SkinType::Aerial));
    ExpectStoredForm(empty, R"({"_unlockedSkins":[]})");
}

}  // namespace
}  // namespace vexa::test
