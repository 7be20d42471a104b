/*
 * Checks which characters Utils escapes for JSON, once on UTF-16 text, once on UTF-8, and once
 * through the per-position test NeedEscape. Each table row pairs an input with its exact output,
 * so text that must stay untouched is pinned as firmly as text that must change.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/utils/Utils.h"

namespace vexa {
namespace {

// A slash is escaped only straight after '<', as in "</b>", so "a/b" stays as it is.
TEST(UtilsTextTest, EscapeStringEscapesWhatJsonNeeds) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"plain text", u"plain text"},
        {u"say \"hi\"\tnow</b>", u"say \\\"hi\\\"\\tnow<\\/b>"},
        {u"a/b", u"a/b"},
        {u"back\\slash", u"back\\\\slash"},
        {u"\b\f\n\r", u"\\b\\f\\n\\r"},
        {u"\x01\x1f", u"\\u0001\\u001f"},
        {u"line\u2028para\u2029", u"line\\u2028para\\u2029"},
        {u"\xD83D\xDE00", u"\xD83D\xDE00"},  // a valid pair stays
        {u"\xD800", u"\\ud800"},
        {u"x\xDC00y", u"x\\udc00y"},
        {u"\xD800x", u"\\ud800x"},
        {u"\xDC00\xD800", u"\\udc00\\ud800"},
        {u"", u""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Utils::EscapeString(std::u16string_view(text)), expected);
}

TEST(UtilsTextTest, EscapeStringOnUtf8KeepsValidTextAndEscapesLoneSurrogates) {
    // The literals around \xFF are split because 'b' is a hex digit and would otherwise be read as
    // part of the escape.
    const std::pair<std::string, std::string> cases[] = {
        {"caf\xC3\xA9 \"x\"", "caf\xC3\xA9 \\\"x\\\""},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // U+1F600 stays one character
        {"\xED\xA0\x80", "\\ud800"},               // an encoded lone surrogate
        {"\xE2\x80\xA8", "\\u2028"},
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},                     // an invalid byte becomes U+FFFD
        {"\xC3", "\xEF\xBF\xBD"},  // a cut sequence too
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Utils::EscapeString(std::string_view(text)), expected) << text;
}

// The answer depends on the units beside the index, so both ends matter: index 3 equals the length
// and gives false, and a slash at index 0 has nothing before it.
TEST(UtilsTextTest, NeedEscapeLooksAtTheNeighbours) {
    const std::u16string text = u"</\xD800";
    EXPECT_FALSE(Utils::NeedEscape(text, 0));
    EXPECT_TRUE(Utils::NeedEscape(text, 1)) << "a slash right after <";
    EXPECT_TRUE(Utils::NeedEscape(text, 2)) << "a high surrogate last in the text";
    EXPECT_FALSE(Utils::NeedEscape(text, 3)) << "outside the text";
    EXPECT_FALSE(Utils::NeedEscape(u"/", 0));
}

}  // namespace
}  // namespace vexa
