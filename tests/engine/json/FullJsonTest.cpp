#include "engine/json/FullJson.h"

#include <gtest/gtest.h>

#include "engine/json/JsonReader.h"
#include "engine/json/StoredJson.h"
#include "tests/engine/json/FormCases.h"
#include "tests/engine/json/JsonTestRecords.h"

namespace vexa::test {
namespace {

class FullJsonFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(FullJsonFormTest, WritesTheExactText) {
    auto text = GetParam().writeFull();
    ASSERT_TRUE(text) << text.error().message;
    EXPECT_EQ(*text, GetParam().full);
}

// The cloud copy's texts come back through the stored form's reader.
TEST_P(FullJsonFormTest, ReadsBackTheSameRecord) {
    auto same = GetParam().readsBack(GetParam().full);
    ASSERT_TRUE(same) << same.error().message;
    EXPECT_TRUE(*same);
}

// A cloud text, read and stored again, is the stored text: both forms describe one record.
TEST_P(FullJsonFormTest, StoresAsTheStoredText) {
    auto stored = GetParam().restore(GetParam().full);
    ASSERT_TRUE(stored) << stored.error().message;
    EXPECT_EQ(*stored, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(FullJsonTest, FullJsonFormTest, ::testing::ValuesIn(FormCases()),
                         [](const auto& info) { return info.param.name; });

TEST(FullJsonTest, InheritedMembersComeFirst) {
    CoinReward coins;
    coins.amount = 2;
    EXPECT_EQ(engine::FullJson::Write(coins).value(), R"({"amount":2,"doubled":false})");
}

}  // namespace
}  // namespace vexa::test
