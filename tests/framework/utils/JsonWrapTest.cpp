/*
 * Checks how JsonWrap reads a flat list and JsonWrap2 a list of lists, and what they return and
 * log when the text is bad. A failed read gives a warning plus a fallback, never an exception to
 * the caller. The tests therefore look at both the result and the log, and empty the log before
 * each count of warnings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/utils/JsonWrap.h"
#include "framework/utils/JsonWrap2.h"
#include "tests/support/EngineFixture.h"

namespace vexa {
namespace {

using Ints = std::vector<int>;
using Rows = std::vector<Ints>;

class JsonWrapTest : public test::EngineFixture {};

TEST_F(JsonWrapTest, ReadsABareOrAWrappedList) {
    const struct {
        const char* json;
        Ints values;
    } cases[] = {
        {"[1,2,3]", {1, 2, 3}},           {" [ 4 ] ", {4}},           {"[]", {}},
        {R"({"array": [1, 2]})", {1, 2}}, {R"({"array": null})", {}}, {R"({"other": 1, "array": [5]})", {5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonWrap<int>::FromJson(c.json), c.values) << c.json;
    // An empty log shows that the empty lists above, including the one for a null "array", were
    // read as values and are not fallbacks.
    EXPECT_TRUE(Logged().empty());
    EXPECT_EQ(JsonWrap<std::string>::FromJson(R"(["a", "]"])"), (std::vector<std::string>{"a", "]"}));
    EXPECT_EQ(JsonWrap<float>::FromJson("[0.5, 2]"), (std::vector<float>{0.5f, 2.0f}));
}

TEST_F(JsonWrapTest, AnUnreadableTextWarnsAndFallsBackToTheDefault) {
    // One bad element or any text after the list fails the whole read: "[1] [2]" does not yield
    // {1}. The run of 100000 open brackets checks that extreme nesting also ends in an ordinary
    // warning and not in an exhausted stack.
    const std::string bad[] = {"",        "oops",  "5",       R"({"list": [1]})", "[1, \"x\"]",
                               "[1, 2,]", "[1.5]", "[1] [2]", "{\"array\": 3}",   std::string(100000, '[')};
    for (const std::string& json : bad) {
        ClearLog();
        EXPECT_EQ(JsonWrap<int>::FromJson(json, "[4]"), Ints{4}) << json;
        const std::vector<std::string> warnings = Logged();
        ASSERT_EQ(warnings.size(), 1u) << json;
        const std::string head = "Failed To parse " + json + ", with default [4]\nEXCEPTION:\n";
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(warnings[0].rfind(head, 0), 0u) << warnings[0];
        EXPECT_GT(warnings[0].size(), head.size()) << "the reader's error follows";
    }
}

TEST_F(JsonWrapTest, WithoutAUsableDefaultTheListIsEmpty) {
    EXPECT_EQ(JsonWrap<int>::FromJson("oops"), Ints{});
    EXPECT_EQ(Logged().size(), 1u);
    ClearLog();
    EXPECT_EQ(JsonWrap<int>::FromJson("oops", ""), Ints{});
    EXPECT_EQ(Logged().size(), 1u);
    ClearLog();
    // Two warnings are expected, one for the text and one for the default. The empty default above
    // adds no warning of its own.
    EXPECT_EQ(JsonWrap<int>::FromJson("oops", "also bad"), Ints{}) << "a bad default gets no default of its own";
    EXPECT_EQ(Logged().size(), 2u);
}

TEST_F(JsonWrapTest, ListsOfListsReadRowByRow) {
    EXPECT_EQ(JsonWrap2<int>::FromJson("[[1,2],[3,4]]"), (Rows{{1, 2}, {3, 4}}));
    EXPECT_EQ(JsonWrap2<int>::FromJson(" [ [7] ] "), (Rows{{7}}));
    // Brackets inside strings are text, not rows.
    EXPECT_EQ(JsonWrap2<std::string>::FromJson(R"([["a", "]"], ["[b"]])"),
              (std::vector<std::vector<std::string>>{{"a", "]"}, {"[b"}}));
    EXPECT_TRUE(Logged().empty());
}

TEST_F(JsonWrapTest, ABadListOfListsKeepsTheRowsBeforeItOrTakesTheDefault) {
    // Rows are taken in order up to the first bad one: in the second case {1, 2} stays, and [5] is
    // lost although it is valid. An empty row counts as bad, and so does an empty outer list. If
    // the outer list is never closed, even its complete rows are dropped.
    const struct {
        const char* json;
        Rows withoutDefault;
    } cases[] = {
        {"[[1,2],[]]", {{1, 2}}}, {"[[1,2],[3,\"x\"],[5]]", {{1, 2}}}, {"[[1],2]", {{1}}}, {"[]", {}}, {"[1,2]", {}},
        {"[[1,2],[3,4]", {}},     {"{\"array\": [[1]]}", {}},          {"", {}},
    };
    for (const auto& c : cases) {
        ClearLog();
        EXPECT_EQ(JsonWrap2<int>::FromJson(c.json), c.withoutDefault) << c.json;
        ASSERT_EQ(Logged().size(), 1u) << c.json;
        EXPECT_EQ(Logged()[0].rfind("Failed To parse " + std::string(c.json) + ", with default \nEXCEPTION:\n", 0), 0u)
            << Logged()[0];
        // A usable default replaces the whole result; the good rows read before the failure are
        // not kept alongside it.
        EXPECT_EQ(JsonWrap2<int>::FromJson(c.json, "[[9]]"), (Rows{{9}})) << c.json;
    }
}

}  // namespace
}  // namespace vexa
