// The values parsed on every call (timer multiplier, raid quest ids, achievements, skin rewards), the switches
// and the rewarded-ad placement ids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/core/remote/RemoteTesting.h"

namespace vexa::test {
namespace {

using RemoteTextsTest = RemoteFixture;

// The entry that applies is the last one whose claimedQuests is not above the count. With
// thresholds 0 and 10, a count of 5 gives 0.5 and a count of 10 already gives 0.25. Below the
// first threshold the multiplier is 1, so timers stay unchanged.
TEST_F(RemoteTextsTest, TimerMultiplierOfTheLastThresholdReached) {
    struct Case {
        std::string entries;
        int claimed;
        float expected;
    };
    const std::string two = R"([{"claimedQuests": 0, "multiplier": 0.5}, {"claimedQuests": 10, "multiplier": 0.25}])";
    // An empty or blank text counts as having no entries and gives 1 without a warning, whereas
    // the ad reward table treats an empty text as unreadable.
    const std::vector<Case> cases = {
        {two, 0, 0.5f},
        {two, 5, 0.5f},
        {two, 10, 0.25f},
        {two, 500, 0.25f},
        {R"([{"claimedQuests": 3, "multiplier": 0.5}])", 2, 1.0f},
        {R"([{"claimedQuests": 3, "multiplier": 0.5}])", 3, 0.5f},
        {R"([{"claimedQuests": 3, "multiplier": 2}])", 4, 2.0f},  // an int where a float is expected
        {"[]", 4, 1.0f},
        {"", 4, 1.0f},
        {"  \n", 4, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries + " @" + std::to_string(c.claimed));
        Restart();
        Fill("buildingActionTimerMultiplierByClaimedQuests", c.entries);
        // Exact comparison of floats works because 0.25, 0.5, 1 and 2 have exact binary forms. A
        // multiplier such as 0.1 could need a tolerance.
        EXPECT_EQ(Remote::GetBuildingActionTimerMultiplier(c.claimed), c.expected);
        EXPECT_EQ(CountLogged(engine::LogType::Warning), 0) << Join(Logged(), "\n");
    }
}

TEST_F(RemoteTextsTest, RaidQuestIdsAreTrimmed) {
    const std::vector<std::string> ids = Remote::RaidLoadQuestIds();
    ASSERT_EQ(ids.size(), 3u);
    for (const std::string& id : ids) {
        EXPECT_EQ(id.find_first_of(" \t\r\n"), std::string::npos) << id;
        EXPECT_EQ(id.size(), 36u) << id;
    }
    // The text is split at commas and empty pieces are kept: three ids plus a trailing comma give
    // four, the last one empty. An empty text likewise gives one empty id, not an empty list, so
    // users of the list must expect empty ids.
    Fill("raidLoadQuestIds", Remote::Config().raidLoadQuestIds + ",");
    ASSERT_EQ(Remote::RaidLoadQuestIds().size(), 4u);
    EXPECT_EQ(Remote::RaidLoadQuestIds()[3], "");
    Fill("raidLoadQuestIds", "");
    EXPECT_EQ(Remote::RaidLoadQuestIds(), std::vector<std::string>{""});
}

TEST_F(RemoteTextsTest, AutosaveIsOnOnlyAtOneWhileFlagsAreOnForAnyValueButZero) {
    for (int value : {-1, 0, 1, 2, 100}) {
        SCOPED_TRACE(value);
        Fill("autosaveEnabled", value);
        // This fill carries only its own key and must leave the autosave value of the line above
        // in place. The check below expects on for 1 and off for the rest, which a return to a
        // single default could not satisfy.
        Fill("useLootBoxes", value);
        // The two switches read the same number differently: at 2 or -1 autosave is off while loot
        // boxes are on.
        EXPECT_EQ(Remote::Autosave(), value == 1);
        EXPECT_EQ(Remote::UseLootBoxes(), value != 0);
    }
}

TEST_F(RemoteTextsTest, DefaultAchievementsAndSkins) {
    const AchievementSettings achievements = Remote::GetAchievements();
    ASSERT_EQ(achievements.Achievements().size(), 2u);
    EXPECT_EQ(achievements.Achievements()[0], (Achievement{"Kill ghouls!", AchievementType::Ghouls, {10000}}));
    EXPECT_EQ(achievements.Achievements()[1], (Achievement{"break objects!", AchievementType::BreakObjects, {5000}}));

    const SkinsSettings skins = Remote::GetSkinsSettings();
    EXPECT_EQ(skins.Skins().size(), 6u);
    const SkinSettings* lava = skins.TryGetSkin(SkinType::Lava);
    ASSERT_NE(lava, nullptr);
    // Each inner pair is a currency number and an amount, so this skin gives 450 of currency 0, 30
    // of currency 1 and 900 of currency 12.
    EXPECT_EQ(lava->rewards, (std::vector<std::vector<int>>{{0, 450}, {1, 30}, {12, 900}}));
    // A skin without a row gives a null pointer, so the result must be checked before use.
    EXPECT_EQ(skins.TryGetSkin(SkinType::Default), nullptr);
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 0);
}

// The settings are built straight from a text here. One that does not read leaves the list empty
// and puts the reason in Error(), with the position of the bad part, here the reward pair holding
// one number instead of two. An empty Error() means the text was read, even when a skin has no
// rewards.
TEST_F(RemoteTextsTest, SettingsSayWhyATextDoesNotRead) {
    const SkinsSettings skins(R"([{"type": "1", "rewards": [[0]]}])");
    EXPECT_TRUE(skins.Skins().empty());
    EXPECT_NE(skins.Error().find("rewards[0]"), std::string::npos) << skins.Error();
    EXPECT_TRUE(SkinsSettings(R"([{"type": "Robot", "rewards": []}])").Error().empty());

    // Only the refusal and the presence of a reason are fixed for achievements; the wording is
    // left open.
    const AchievementSettings achievements(R"([{"name": 5, "type": 0, "targets": []}])");
    EXPECT_TRUE(achievements.Achievements().empty());
    EXPECT_FALSE(achievements.Error().empty());
    EXPECT_TRUE(AchievementSettings(R"([{"name": "n", "type": "Ghouls", "targets": [1]}])").Error().empty());
}

// The two ids are independent: Coffee has both, ChipEmpty only the resource id, ChipGreen only the
// conversion id and EggRed neither. A missing id comes back as a fixed UNDEFINED text, so testing
// for an empty string would not find it.
TEST_F(RemoteTextsTest, RewardedAdIdsByCurrency) {
    struct Case {
        CurrencyType type;
        std::string resource;
        std::string conversion;
    };
    const std::vector<Case> cases = {
        {CurrencyType::Meat, "ad_rew_meat_boost", "AD_REW_UNDEFINED_CONVERSION"},
        {CurrencyType::CookedMeat, "ad_rew_steak_boost", "ad_rew_craft_steak"},
        {CurrencyType::UpgradedMutagen, "ad_rew_serum_boost", "ad_rew_craft_serum"},
        {CurrencyType::Nails, "ad_rew_nails_boost", "ad_rew_craft_nails"},
        {CurrencyType::PinkFlower, "ad_rew_pink_flower_boost", "AD_REW_UNDEFINED_CONVERSION"},
        {CurrencyType::MiniValve, "ad_rew_mini_valve_boost", "AD_REW_UNDEFINED_CONVERSION"},
        {CurrencyType::ChipEmpty, "ad_rew_chip_boost", "AD_REW_UNDEFINED_CONVERSION"},
        {CurrencyType::ChipGreen, "AD_REW_UNDEFINED_RESOURCE", "ad_rew_craft_chip_green"},
        {CurrencyType::ChipYellow, "AD_REW_UNDEFINED_RESOURCE", "ad_rew_craft_chip_yellow"},
        {CurrencyType::CoffeeSeeds, "AD_REW_UNDEFINED_RESOURCE", "AD_REW_UNDEFINED_CONVERSION"},
        {CurrencyType::Coffee, "ad_rew_coffee_boost", "ad_rew_craft_coffee"},
        {CurrencyType::Energy, "ad_rew_energy_boost", "AD_REW_UNDEFINED_CONVERSION"},
        {CurrencyType::EggRed, "AD_REW_UNDEFINED_RESOURCE", "AD_REW_UNDEFINED_CONVERSION"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(Remote::GetResourceRewardedId(c.type), c.resource);
        EXPECT_EQ(Remote::GetConversionSkipTimeAdId(c.type), c.conversion);
    }
}

}  // namespace
}  // namespace vexa::test
