#include "game/core/save/CloudSystemSave.h"

#include <gtest/gtest.h>

#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

TEST(CloudSystemSaveTest, TextIsAnEmptyObject) {
    ExpectStoredForm(CloudSystemSave{}, "{}");
    EXPECT_EQ(Full(CloudSystemSave{}), "{}");
    ExpectFullFormReadsBack(CloudSystemSave{});
    // Whatever an old text holds is passed by.
    Read<CloudSystemSave>(R"({"anything":1})");
}

}  // namespace
}  // namespace vexa::test
