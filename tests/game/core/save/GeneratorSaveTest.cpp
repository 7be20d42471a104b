/*
 * Checks the generator record's one timestamp, whose constructed value of -1 differs from the 0
 * that an absent member reads as.
 */
#include "game/core/save/GeneratorSave.h"

#include <gtest/gtest.h>

#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

TEST(GeneratorSaveTest, NewRecordIsNotScheduled) {
    ExpectStoredForm(GeneratorSave{}, R"({"_mutagenFlowerTimestamp":-1})");
    EXPECT_EQ(GeneratorSave{}.NextMutagenTimestamp(), -1);
}

TEST(GeneratorSaveTest, Scheduled) {
    GeneratorSave save;
    save.SetMutagenFlowerTimestamp(1700000123);
    ExpectStoredForm(save, R"({"_mutagenFlowerTimestamp":1700000123})");
    ExpectFullFormReadsBack(save);
}

TEST(GeneratorSaveTest, AbsentTimestampReadsZeroNotMinusOne) {
    GeneratorSave save;
    save.SetMutagenFlowerTimestamp(0);
    // Zero is the value left out, so -1 has to be written or it would read back as 0.
    ExpectStoredForm(save, "{}");
    EXPECT_EQ(Read<GeneratorSave>("{}").NextMutagenTimestamp(), 0);
}

}  // namespace
}  // namespace vexa::test
