// Which remote values are parsed once and kept for the run, and which are read anew on every call.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/save/Save.h"
#include "game/core/save/QuestSave.h"
#include "tests/game/core/remote/RemoteTesting.h"

namespace vexa::test {
namespace {

// Checks, key by key, whether a remote value is kept from its first read or looked up anew. Two
// tables pair a key with a lambda that gives its value as text and with a value that must read
// differently from the default, and two tests loop over them. The order inside a loop matters:
// Restart brings back the defaults, Fill stores a value and the lambda reads it through Remote, so
// the first read after Restart is the one a cache would hold. The other tests cover the shop
// packs, bad texts with their warnings, and a multiplier that depends on the saved quests.
struct Change {
    std::string key;
    std::function<std::string()> read;
    nlohmann::json value;  // a good value that reads differently from the default
};

// The load sits in the reader because the packs are none before it. A second read therefore loads
// again too, which is how the cache test shows that packs once filled are not replaced.
std::string ShopMeat() {
    Remote::LoadShopData();
    return Show(Remote::ShopMeatPacks());
}

std::string ShopMutagen() {
    Remote::LoadShopData();
    return Show(Remote::ShopMutagenPacks());
}

// cloudSaveInterval stands in both tables on purpose. Read through CloudSaveSettings it keeps its
// first value, so it belongs here; read through the plain getter it follows the record and belongs
// to EveryCall.
std::vector<Change> Cached() {
    return {
        {"breakableHealthPerBreakPowerLevel", [] { return Show(Remote::GetBreakableHealthForLevel(0)); }, "7,8"},
        {"damageToBreakablePerBreakPowerLevel", [] { return Show(Remote::GetDamageToBreakableForLevel(0)); }, "7"},
        // A download after the first damage lookup has no effect until the next run.
        {"damageToShootablePerGearLevel", [] { return Show(Remote::GetDamageToShootableForLevel(0)); }, "7"},
        {"currencyAdRewardConfig", [] { return Show(Remote::EnergyAdReward()); }, "[[1000, 9]]"},
        {"lootBoxRewardAmount", [] { return Show(Remote::GetLootCurrencyAmount(CurrencyType::Meat)); }, "[[0, 99]]"},
        {"lootBoxRewardsConfig", [] { return Show(Remote::GetLootBoxConfig(0)); }, "[[0, 1, 2, 3]]"},
        {"resourcePricesInGems", [] { return Show(Remote::GetCurrencyPriceInGems(CurrencyType::Gem)); },
         R"([{"type": "Gem", "price": 2, "amount": 5}])"},
        {"cloudSaveEnabled", [] { return Show(Remote::CloudSaveSettings().IsCloudSaveEnabled()); }, 0},
        {"cloudSaveInterval", [] { return Show(Remote::CloudSaveSettings().CloudSaveUploadInterval()); }, 60},
        {"shopMeatPacks", ShopMeat, "[[1, 2]]"},
        {"shopMutagenPacks", ShopMutagen, "[[1, 2]]"},
    };
}

// The multiplier is asked for with a count of 4, so the saved quests play no part: the entry for 0
// claims applies and gives 0.5 in place of the default 1.
std::vector<Change> EveryCall() {
    return {
        {"buildingActionTimerMultiplierByClaimedQuests",
         [] { return Show(Remote::GetBuildingActionTimerMultiplier(4)); },
         R"([{"claimedQuests": 0, "multiplier": 0.5}])"},
        {"raidLoadQuestIds", [] { return Join(Remote::RaidLoadQuestIds()); }, "a,b"},
        {"achievementsSettings", [] { return Show(Remote::GetAchievements()); },
         R"([{"name": "n", "type": 1, "targets": [3]}])"},
        {"skinRewards", [] { return Show(Remote::GetSkinsSettings()); }, R"([{"type": "3", "rewards": []}])"},
        // Only the loot-box table is cached: the wait is read on every call.
        {"lootBoxWaitTime", [] { return Show(Remote::GetLootBoxConfig(0)); }, 4},
        {"maxEnergy", [] { return Show(Remote::MaxEnergy()); }, 45},
        {"cloudSaveInterval", [] { return Show(Remote::CloudSaveInterval()); }, 60},
    };
}

using RemoteCacheTest = RemoteFixture;

TEST_F(RemoteCacheTest, CachedValuesKeepTheirFirstReadForTheRun) {
    for (const Change& c : Cached()) {
        SCOPED_TRACE(c.key);
        Restart();
        Fill(c.key, c.value);
        // The value is in place before the first read here, so this is how it looks when it is
        // taken up. The second half needs that text to compare with.
        const std::string changed = c.read();

        Restart();
        const std::string first = c.read();
        // Guards the table: if both texts were equal, the last check would pass even with no cache
        // at all.
        ASSERT_NE(first, changed);
        Fill(c.key, c.value);
        // The value came after the first read, so the text must still be the first one. For
        // damageToShootablePerGearLevel, the 7 is ignored.
        EXPECT_EQ(c.read(), first);
    }
}

// Same steps as for the cached values, with the opposite end. For maxEnergy the first read gives
// 30, then 45 is filled in and the next read must give 45.
TEST_F(RemoteCacheTest, OtherValuesSeeEveryChange) {
    for (const Change& c : EveryCall()) {
        SCOPED_TRACE(c.key);
        Restart();
        Fill(c.key, c.value);
        const std::string changed = c.read();

        Restart();
        const std::string first = c.read();
        ASSERT_NE(first, changed);
        Fill(c.key, c.value);
        EXPECT_EQ(c.read(), changed);
    }
}

TEST_F(RemoteCacheTest, ShopPacksAreNoneUntilTheShopLoadsItsData) {
    // These two checks must come before LoadShopData, since the getters hold a list from then on.
    EXPECT_FALSE(Remote::ShopMeatPacks());
    EXPECT_FALSE(Remote::ShopMutagenPacks());
    Remote::LoadShopData();
    EXPECT_EQ(Show(Remote::ShopMeatPacks()), "100x100,300x300,1000x1000");
    EXPECT_EQ(Show(Remote::ShopMutagenPacks()), "150x10,450x30,1500x100");
}

// Meat and mutagen decide separately whether to parse again. Meat is empty after the first load,
// so [[1, 2]] is taken up as 1x2. Mutagen already holds its three default packs by then, so [[3,
// 4]] changes nothing.
TEST_F(RemoteCacheTest, ShopPacksAreParsedAgainOnlyWhileEmpty) {
    Fill("shopMeatPacks", "[]");
    Remote::LoadShopData();
    // An empty array is a good value and gives an empty list, not the default packs.
    EXPECT_EQ(Show(Remote::ShopMeatPacks()), "");
    Fill("shopMeatPacks", "[[1, 2]]");
    Fill("shopMutagenPacks", "[[3, 4]]");
    Remote::LoadShopData();
    EXPECT_EQ(Show(Remote::ShopMeatPacks()), "1x2");
    EXPECT_EQ(Show(Remote::ShopMutagenPacks()), "150x10,450x30,1500x100");
}

// A cached value that does not read is replaced by the default once, for the run: later calls neither warn again
// nor see a value that arrives later.
TEST_F(RemoteCacheTest, ABadCachedValueGivesTheDefaultForTheRunWithOneWarning) {
    struct Case {
        std::string key;
        std::function<std::string()> read;
        std::string bad;
        std::string expected;
    };
    // The texts fail in different ways: a list item that is no number, an array left open, a null,
    // an object in place of an array, a pair with one number. One bad part drops the whole text:
    // "2,four" gives the built-in 4 for level 1, with nothing taken from the 2.
    const std::vector<Case> cases = {
        {"damageToShootablePerGearLevel", [] { return Show(Remote::GetDamageToShootableForLevel(1)); }, "2,four", "4"},
        {"currencyAdRewardConfig", [] { return Show(Remote::EnergyAdReward()); }, "[[1000, 3]", "3"},
        {"lootBoxRewardsConfig", [] { return Show(Remote::GetLootBoxConfig(0)); }, "null", "9/10/6/73/9999"},
        {"resourcePricesInGems", [] { return Show(Remote::GetCurrencyPriceInGems(CurrencyType::Gem)); }, "{}",
         "12:1/10"},
        {"shopMeatPacks", ShopMeat, "[[100]]", "100x100,300x300,1000x1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Restart();
        Fill(c.key, c.bad);
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(c.read(), c.expected);
        // Would show if the key were parsed again: the energy reward would turn from 3 into 8, and
        // a key that cannot read this text would warn a second time.
        Fill(c.key, "[[1000, 8]]");
        EXPECT_EQ(c.read(), c.expected);
        // The total and the count by key are both 1, so the one warning is about this key.
        EXPECT_EQ(CountLogged(engine::LogType::Warning), 1) << Join(Logged(), "\n");
        EXPECT_EQ(WarningsNaming(c.key), 1);
    }
}

TEST_F(RemoteCacheTest, AnEveryCallTextWarnsOncePerBadText) {
    struct Case {
        std::string key;
        std::function<std::string()> read;
        std::string first, second, good, goodValue;
    };
    // The second bad text of the multiplier and of the skins is well-formed JSON with a value that
    // is refused, while the first breaks off early. Both kinds must lead to the default.
    const std::vector<Case> cases = {
        {"buildingActionTimerMultiplierByClaimedQuests",
         [] { return Show(Remote::GetBuildingActionTimerMultiplier(1)); }, "[{",
         R"([{"claimedQuests": 0, "multiplier": -2}])", R"([{"claimedQuests": 1, "multiplier": 2}])", "2"},
        {"achievementsSettings", [] { return Show(Remote::GetAchievements()); }, "[{", "7",
         R"([{"name": "n", "type": 0, "targets": []}])", "n:0:"},
        {"skinRewards", [] { return Show(Remote::GetSkinsSettings()); }, "[{", R"([{"type": "x", "rewards": []}])",
         R"([{"type": "6", "rewards": []}])", "6:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Restart();
        // Taken from the code before any fill, so the table need not repeat the defaults.
        const std::string defaultValue = c.read();
        Fill(c.key, c.first);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(c.read(), defaultValue);
        EXPECT_EQ(WarningsNaming(c.key), 1);
        Fill(c.key, c.second);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(c.read(), defaultValue);
        // A different bad text is reported anew, although its key has warned before. Remembering
        // the key alone would leave this at 1.
        EXPECT_EQ(WarningsNaming(c.key), 2);
        Fill(c.key, c.good);
        EXPECT_EQ(c.read(), c.goodValue);
        EXPECT_EQ(CountLogged(engine::LogType::Warning), 2) << Join(Logged(), "\n");
    }
}

// The count is the quest record's, read at each call: claims made since the last call count at once.
TEST_F(RemoteCacheTest, TheMultiplierCountsTheClaimsOfTheQuestRecord) {
    // The quest record lives in the shared save, so it is reset at both ends: claims left from
    // elsewhere would raise the count, and the ones made here would reach later tests.
    Save::ResetSave();
    EXPECT_EQ(Remote::GetBuildingActionTimerMultiplier(), 1.0f);  // nothing to choose from

    Fill("buildingActionTimerMultiplierByClaimedQuests",
         R"([{"claimedQuests": 1, "multiplier": 0.5}, {"claimedQuests": 10, "multiplier": 0.25}])");
    QuestSave* quests = Save::Instance().GetData<QuestSave>();
    ASSERT_NE(quests, nullptr);
    EXPECT_EQ(Remote::GetBuildingActionTimerMultiplier(), 1.0f);  // no claim yet: below the first entry
    for (int i = 0; i < 5; ++i)
        quests->ClaimQuest("q" + std::to_string(i));
    // Five claims pass the entry at 1 but not the one at 10, so 0.5 applies.
    EXPECT_EQ(Remote::GetBuildingActionTimerMultiplier(), 0.5f);
    for (int i = 5; i < 10; ++i)
        quests->ClaimQuest("q" + std::to_string(i));
    // Ten claims meet the second entry exactly, so an entry counts from its own number on.
    EXPECT_EQ(Remote::GetBuildingActionTimerMultiplier(), 0.25f);
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 0);
    Save::ResetSave();
}

}  // namespace
}  // namespace vexa::test
