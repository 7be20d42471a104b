/*
 * Checks that the expanded flag is stored only when it is true, so a collapsed list is stored as
 * an empty object, while the full text writes false too.
 */
#include "game/core/save/ResourceListSave.h"

#include <gtest/gtest.h>

#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

TEST(ResourceListSaveTest, NewRecordIsCollapsed) {
    ExpectStoredForm(ResourceListSave{}, "{}");
    EXPECT_FALSE(ResourceListSave{}.IsListExpanded());
}

TEST(ResourceListSaveTest, Expanded) {
    ResourceListSave save;
    save.SetIsListExpanded(true);
    ExpectStoredForm(save, R"({"_isListExpanded":true})");
    EXPECT_EQ(Full(ResourceListSave{}), R"({"_isListExpanded":false})");
    ExpectFullFormReadsBack(save);
}

}  // namespace
}  // namespace vexa::test
