#include "engine/json/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::JsonText;

std::string Nested(int levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

// The quick strict scan must agree with the token scan on every strict text: brackets inside strings never count,
// whatever the escapes before a quote.
TEST(JsonTextTest, TheStrictDepthScanAgreesWithTheTokenScan) {
    struct Case {
        const char* name;
        std::string text;
        int levels;
        bool deeper;
    } cases[] = {
        {"flat", R"({"a": 1, "b": [1, 2]})", 2, false},
        {"at the limit", Nested(3), 3, false},
        {"one past", Nested(4), 3, true},
        {"brackets in a string", R"(["[[[[", "{{{{"])", 1, false},
        {"an escaped quote keeps the string open", R"(["\"[[[[", 1])", 1, false},
        {"an escaped backslash closes it", R"(["\\", [[[1]]]])", 3, true},
        {"three backslashes and a quote", R"(["\\\"[[", 1])", 1, false},
        {"unterminated string", R"([["[[[[)", 2, false},
        {"deep after a long string", "[\"" + std::string(10000, 'x') + "\"," + Nested(5) + "]", 5, true},
        {"closing more than opened", "]]]][[", 2, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonText::NestsDeeperThanStrict(c.text, c.levels), c.deeper) << c.name;
        EXPECT_EQ(JsonText::NestsDeeperThan(c.text, c.levels), c.deeper) << c.name;
    }
}

}  // namespace
