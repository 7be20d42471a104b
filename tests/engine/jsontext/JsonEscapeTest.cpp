/*
 * Checks the JSON escapes written for narrow and UTF-16 output, and which characters need one.
 */
#include "engine/jsontext/JsonEscape.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(JsonEscapeTest, BothFormsWriteTheSameEscapes) {
    const std::pair<char16_t, const char*> cases[] = {
        {u'"', "\\\""},    {u'\\', "\\\\"},     {u'/', "\\/"},       {u'\b', "\\b"},      {u'\f', "\\f"},
        {u'\n', "\\n"},    {u'\r', "\\r"},      {u'\t', "\\t"},      {0x00, "\\u0000"},   {0x1F, "\\u001f"},
        {0x7F, "\\u007f"}, {0x2028, "\\u2028"}, {0xD800, "\\ud800"}, {0xFFFF, "\\uffff"},
    };
    for (const auto& [c, escape] : cases) {
        std::string narrow;
        JsonEscape::Append(narrow, c);
        EXPECT_EQ(narrow, escape);
        std::u16string wide;
        JsonEscape::Append(wide, c);
        // An escape is plain ASCII, so widening it character by character gives the expected
        // UTF-16 text.
        EXPECT_EQ(wide, std::u16string(narrow.begin(), narrow.end()));
    }
}

TEST(JsonEscapeTest, OnlyTheQuoteTheBackslashAndControlsMustBeEscaped) {
    for (char32_t c = 0; c < 0x80; ++c)
        EXPECT_EQ(JsonEscape::Required(c), c < 0x20 || c == U'"' || c == U'\\') << static_cast<int>(c);
    // A slash has an escape but does not need one: Append writes \/ for it, while Required says
    // false.
    EXPECT_FALSE(JsonEscape::Required(U'/'));
    EXPECT_FALSE(JsonEscape::Required(0x2028));
}

}  // namespace
}  // namespace engine
