/*
 * Sets and adjusts currency counts in a save record, then checks the JSON it is written to and
 * read from. The map is keyed by the currency's number, not by its name as in the achievement and
 * converter records. An absent currency counts as 0, both when it is read and when it is adjusted.
 */
#include "game/core/save/CurrenciesSave.h"

#include <gtest/gtest.h>

#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

// Meat is set to 10 and lowered by 3, leaving 7. EggRed is adjusted without being set first, so it
// starts from 0 and ends at 2.
CurrenciesSave Populated() {
    CurrenciesSave save;
    save.SetCurrencyCount(CurrencyType::Meat, 10);
    save.SetCurrencyCount(CurrencyType::Gem, 5);
    save.SetCurrencyCount(CurrencyType::Energy, 30);
    save.ModifyCurrencyCount(CurrencyType::EggRed, 2);
    save.ModifyCurrencyCount(CurrencyType::Meat, -3);
    return save;
}

TEST(CurrenciesSaveTest, NewRecord) {
    ExpectStoredForm(CurrenciesSave{}, R"({"_currencies":{}})");
}

TEST(CurrenciesSaveTest, CountsAreKeyedByTheCurrencyNumber) {
    // Map int: decimal keys, in the stored form's ordinal order.
    ExpectStoredForm(Populated(), R"({"_currencies":{"0":7,"1000":30,"102":2,"12":5}})");
}

TEST(CurrenciesSaveTest, FullFormReadsBack) {
    // Here the keys run by number: 0, 12, 102, 1000. The stored form compares them as text and
    // puts "1000" before "102" and "12".
    EXPECT_EQ(Full(Populated()), R"({"_currencies":{"0":7,"12":5,"102":2,"1000":30}})");
    ExpectFullFormReadsBack(Populated());
}

TEST(CurrenciesSaveTest, Counts) {
    CurrenciesSave save = Populated();
    EXPECT_EQ(save.Get(CurrencyType::Meat), 7);
    EXPECT_EQ(save.Get(CurrencyType::Energy), 30);
    EXPECT_EQ(save.Get(CurrencyType::Wood), 0);
    // Nothing stops a count at zero: an absent currency lowered by 4 holds -4. Callers must check
    // the balance before they subtract.
    save.ModifyCurrencyCount(CurrencyType::Wood, -4);
    EXPECT_EQ(save.Get(CurrencyType::Wood), -4);
    save.SetCurrencyCount(CurrencyType::Wood, 9);
    EXPECT_EQ(save.Get(CurrencyType::Wood), 9);
}

TEST(CurrenciesSaveTest, ReadsKeysInAnyOrder) {
    CurrenciesSave read = Read<CurrenciesSave>(R"({"_currencies":{"12":5,"0":7}})");
    EXPECT_EQ(read.Get(CurrencyType::Gem), 5);
    EXPECT_EQ(read.Get(CurrencyType::Meat), 7);
    EXPECT_EQ(read.Currencies().size(), 2u);
}

TEST(CurrenciesSaveTest, AbsentMapReadsEmpty) {
    EXPECT_TRUE(Read<CurrenciesSave>("{}").Currencies().empty());
}

TEST(CurrenciesSaveTest, KeysByNameOrNotWholeNumbersFail) {
    EXPECT_FALSE(engine::JsonReader::Read<CurrenciesSave>(R"({"_currencies":{"Gem":5}})"));
    EXPECT_FALSE(engine::JsonReader::Read<CurrenciesSave>(R"({"_currencies":{"1.5":5}})"));
    EXPECT_FALSE(engine::JsonReader::Read<CurrenciesSave>(R"({"_currencies":{"":5}})"));
}

}  // namespace
}  // namespace vexa::test
