#include "game/core/save/HuntSave.h"

#include <gtest/gtest.h>

#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

TEST(HuntSaveTest, NewRecordIsEmpty) {
    ExpectStoredForm(HuntSave{}, "{}");
    EXPECT_EQ(HuntSave{}.Energy(), 0);
    EXPECT_EQ(HuntSave{}.EnergyGenerationTimestamp(), 0);
}

TEST(HuntSaveTest, LegacyTextReadsAndIsRewrittenAsItWas) {
    // Nothing writes the record any more, so a populated one comes from an old text.
    constexpr const char* kText = R"({"_energy":12,"_energyGenerationTimestamp":1700000000})";
    HuntSave save = Read<HuntSave>(kText);
    EXPECT_EQ(save.Energy(), 12);
    EXPECT_EQ(save.EnergyGenerationTimestamp(), 1700000000);
    ExpectStoredForm(save, kText);
    EXPECT_EQ(Full(save), R"({"_energyGenerationTimestamp":1700000000,"_energy":12})");
    ExpectFullFormReadsBack(save);
}

}  // namespace
}  // namespace vexa::test
