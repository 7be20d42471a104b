// The remote tables with their built-in defaults, and outside texts that read or do not read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game/core/remote/RemoteTesting.h"

namespace vexa::test {
namespace {

using RemoteTablesTest = RemoteFixture;

// An index outside a table takes the nearest end instead of failing: for shootable damage -1 gives
// 2, while 12 and 50 both give 26, so a level that outgrows the table keeps its last value.
TEST_F(RemoteTablesTest, PerLevelTablesClampTheIndex) {
    struct Case {
        int (*lookup)(int);
        int index;
        int expected;
    };
    const std::vector<Case> cases = {
        {Remote::GetDamageToShootableForLevel, -1, 2},  {Remote::GetDamageToShootableForLevel, 50, 26},
        {Remote::GetDamageToShootableForLevel, 12, 26}, {Remote::GetBreakableHealthForLevel, 0, 95},
        {Remote::GetBreakableHealthForLevel, 1, 125},   {Remote::GetBreakableHealthForLevel, 18, 320},
        {Remote::GetDamageToBreakableForLevel, 22, 30}, {Remote::GetDamageToBreakableForLevel, 0, 8},
    };
    for (const Case& c : cases) {
        // The trace shows the index alone. Index 0 occurs for two tables, and there the expected
        // value (95 or 8) tells which row failed.
        SCOPED_TRACE(c.index);
        EXPECT_EQ(c.lookup(c.index), c.expected);
    }
}

// Rows are matched by the currency's number, not by position: the values have gaps (PinkFlower 11, Energy 1000).
TEST_F(RemoteTablesTest, AdRewardsByCurrency) {
    const std::vector<std::pair<CurrencyType, int>> cases = {
        {CurrencyType::Meat, 10},  {CurrencyType::Mutagen, 1},   {CurrencyType::Plastic, 10},
        {CurrencyType::Metal, 10}, {CurrencyType::Glass, 10},    {CurrencyType::Wood, 10},
        {CurrencyType::Stone, 10}, {CurrencyType::Rubber, 10},   {CurrencyType::PinkFlower, 1},
        {CurrencyType::Seeds, 10}, {CurrencyType::Energy, 3},    {CurrencyType::ChipEmpty, 4},
        {CurrencyType::Gem, 0},    {CurrencyType::Nails, 0},     {CurrencyType::CookedMeat, 0},
        {CurrencyType::EggRed, 0}, {CurrencyType::ChipGreen, 0},
    };
    // A reward of 0 is an ordinary answer for a currency that ads do not pay out, which is why the
    // warning count at the end must still be zero.
    for (const auto& [currency, amount] : cases) {
        SCOPED_TRACE(static_cast<int>(currency));
        EXPECT_EQ(Remote::GetCurrencyAdReward(currency), amount);
    }
    // The energy shortcut answers from the same table as the Energy row above. A filled row [1000,
    // 2, 99] makes it 2, as a later case shows.
    EXPECT_EQ(Remote::EnergyAdReward(), 3);
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 0);
}

// The expected texts read currency/wait/amount/enable/disable, so location 0 gives currency 9,
// wait 10, amount 6 and quests 73 to 9999. Unlike the level tables, a location outside the list is
// not clamped: 5 and -1 give no config.
TEST_F(RemoteTablesTest, LootBoxesByLocation) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "9/10/6/73/9999"},    // CookedMeat
        {1, "8/10/6/88/9999"},    // Nails
        {2, "10/10/2/147/9999"},  // UpgradedMutagen
        {3, "0/10/20/29/9999"},   // Meat
        {4, "1/10/2/41/9999"},    // Mutagen
        {5, "none"},
        {-1, "none"},
    };
    for (const auto& [location, expected] : cases) {
        SCOPED_TRACE(location);
        EXPECT_EQ(Show(Remote::GetLootBoxConfig(location)), expected);
    }
}

TEST_F(RemoteTablesTest, LootBoxOfACurrencyWithoutAnAmountGivesNothing) {
    // A row holds location, currency, enabling quest and disabling quest. The amount is looked up
    // by currency under another key, lootBoxRewardAmount, which keeps its defaults here and has
    // nothing for currency 12. The config therefore still exists, but with amount 0.
    Fill("lootBoxRewardsConfig", "[[0, 12, 1, 2], [0, 0, 5, 6]]");
    EXPECT_EQ(Show(Remote::GetLootBoxConfig(0)), "12/10/0/1/2");  // the first row of the location
}

// Each text is currency:price/amount, so Energy has price 60 for amount 3. A currency without a
// price gives an empty optional rather than a price of 0, and asking for it logs no warning.
TEST_F(RemoteTablesTest, GemPricesByCurrency) {
    const std::vector<std::pair<CurrencyType, std::string>> cases = {
        {CurrencyType::Gem, "12:1/10"},        {CurrencyType::Meat, "0:10/10"},   {CurrencyType::Mutagen, "1:15/1"},
        {CurrencyType::Wood, "5:10/10"},       {CurrencyType::Metal, "3:10/10"},  {CurrencyType::Glass, "4:10/10"},
        {CurrencyType::Plastic, "2:10/10"},    {CurrencyType::Stone, "6:10/10"},  {CurrencyType::Rubber, "7:10/10"},
        {CurrencyType::PinkFlower, "11:10/1"}, {CurrencyType::Seeds, "13:10/1"},  {CurrencyType::Energy, "1000:60/3"},
        {CurrencyType::Nails, "none"},         {CurrencyType::ChipEmpty, "none"}, {CurrencyType::EggRed, "none"},
    };
    for (const auto& [currency, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(currency));
        EXPECT_EQ(Show(Remote::GetCurrencyPriceInGems(currency)), expected);
    }
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 0);
}

// One row for the two outside-text tests below: fill the key with the text, call read, compare
// with expected. The read is a function because it may only run after the fill, and it returns
// text so that numbers and optional configs fit the same table.
struct TextCase {
    std::string key;
    std::string text;
    std::function<std::string()> read;
    std::string expected;
};

// Two currencies are read together to tell a refused table from a partly used one. If "[[0, 10],
// null]" kept its first row, the result would be "10,0"; the expected "10,3" shows that the whole
// default came back.
std::string AdRewards() {
    return Show(Remote::GetCurrencyAdReward(CurrencyType::Meat)) + "," + Show(Remote::EnergyAdReward());
}
std::string GemPrice() {
    return Show(Remote::GetCurrencyPriceInGems(CurrencyType::Gem));
}
// Location 0 draws on two keys, the rows and the amounts, so this one reader serves the cases of
// both lootBoxRewardsConfig and lootBoxRewardAmount.
std::string LootBox() {
    return Show(Remote::GetLootBoxConfig(0));
}
std::string Healths() {
    return Show(Remote::GetBreakableHealthForLevel(0)) + "," + Show(Remote::GetBreakableHealthForLevel(1));
}

// Texts that may look odd but say something valid: no warning.
TEST_F(RemoteTablesTest, OutsideTextsThatRead) {
    // An empty array is a valid table that replaces the default, hence "none" and "0,0". Comments,
    // trailing commas and extra columns are accepted: [1000, 2, 99] gives energy 2. A currency may
    // be written by name or as its number in a string, so "12" is Gem.
    const std::vector<TextCase> cases = {
        // A type marker is passed by: the text never chooses what gets made.
        {"resourcePricesInGems", R"([{"$type": "Vexa.Shell.Command, Tools", "type": "Gem", "price": 3,
            "amount": 30}])",
         GemPrice, "12:3/30"},
        {"resourcePricesInGems", R"([{"type": "12", "price": 0.5, "amount": 1}])", GemPrice, "12:0.5/1"},
        {"resourcePricesInGems", "[]", GemPrice, "none"},
        {"currencyAdRewardConfig", "[]", AdRewards, "0,0"},
        {"currencyAdRewardConfig", "// no meat\n[[1000, 2, 99],]", AdRewards, "0,2"},
        {"currencyAdRewardConfig", "[[55, 3], [0, 1]]", AdRewards, "1,0"},  // a row of no currency never matches
        {"lootBoxRewardsConfig", "[[0, 12, -1, 0]]", LootBox, "12/10/0/-1/0"},
        {"breakableHealthPerBreakPowerLevel", " 5 ,\t6", Healths, "5,6"},
        {"breakableHealthPerBreakPowerLevel", "+5,-6", Healths, "5,-6"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.key + ": " + c.text);
        // Each case needs the defaults, empty caches and an empty log. Without this, a table
        // cached by the case before could answer, and its warnings would be counted here.
        Restart();
        Fill(c.key, c.text);
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(CountLogged(engine::LogType::Warning), 0) << Join(Logged(), "\n");
    }
}

// Texts that do not read give the key's default and one warning naming the key.
TEST_F(RemoteTablesTest, OutsideTextsThatDoNotRead) {
    // One bad row refuses the whole text. The tables differ in strictness: an unknown currency
    // number is tolerated in an ad reward row, but refused in a price or a loot box row. A price
    // must come with an amount above zero, and a trailing comma, harmless in the JSON tables,
    // spoils the plain number list.
    const std::vector<TextCase> cases = {
        {"currencyAdRewardConfig", "{ broken", AdRewards, "10,3"},
        {"currencyAdRewardConfig", "null", AdRewards, "10,3"},
        {"currencyAdRewardConfig", "", AdRewards, "10,3"},
        {"currencyAdRewardConfig", "[[0, -10]]", AdRewards, "10,3"},  // an ad would take meat away
        {"currencyAdRewardConfig", "[[0, 10.5]]", AdRewards, "10,3"},
        {"currencyAdRewardConfig", "[[0, 10], null]", AdRewards, "10,3"},
        {"currencyAdRewardConfig", "[[0, 99999999999]]", AdRewards, "10,3"},
        {"currencyAdRewardConfig", "[[\"Meat\", 10]]", AdRewards, "10,3"},
        {"resourcePricesInGems", R"([{"type": "Gem", "price": 1, "amount": 0}])", GemPrice, "12:1/10"},
        {"resourcePricesInGems", R"([{"type": "Gem", "price": 1}])", GemPrice, "12:1/10"},
        {"resourcePricesInGems", R"([{"type": "Gem", "price": -1, "amount": 10}])", GemPrice, "12:1/10"},
        {"resourcePricesInGems", R"([{"type": "999", "price": 1, "amount": 10}])", GemPrice, "12:1/10"},
        {"resourcePricesInGems", R"([{"type": "Gem", "price": "1", "amount": 10}])", GemPrice, "12:1/10"},
        {"resourcePricesInGems", R"({"type": "Gem", "price": 1, "amount": 10})", GemPrice, "12:1/10"},
        {"lootBoxRewardsConfig", "[[0, 555, 1, 2]]", LootBox, "9/10/6/73/9999"},  // no such currency
        {"lootBoxRewardsConfig", "[[0, 9, 73, 9999], [1]]", LootBox, "9/10/6/73/9999"},
        {"lootBoxRewardAmount", "[[9, -6]]", LootBox, "9/10/6/73/9999"},
        {"breakableHealthPerBreakPowerLevel", "95,125,", Healths, "95,125"},
        {"breakableHealthPerBreakPowerLevel", " ", Healths, "95,125"},
        {"breakableHealthPerBreakPowerLevel", "1;2", Healths, "95,125"},
        {"breakableHealthPerBreakPowerLevel", "99999999999", Healths, "95,125"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.key + ": " + c.text);
        Restart();
        Fill(c.key, c.text);
        EXPECT_EQ(c.read(), c.expected);
        // The second read must give the same default without logging again; the count of exactly
        // one warning below covers both calls.
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(CountLogged(engine::LogType::Warning), 1) << Join(Logged(), "\n");
        // The warning has to name the key that failed, not the lookup that needed it: a bad
        // lootBoxRewardAmount is reported under its own name although it is read through the loot
        // box config.
        EXPECT_EQ(WarningsNaming(c.key), 1);
    }
}

}  // namespace
}  // namespace vexa::test
