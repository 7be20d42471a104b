// Authored texts with numbered places: each place takes its value once (a value is never filled in again), places
// without a value and other braces stay as written, and upper case never touches anything but ASCII letters.
#include "game/core/utils/TextFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa {
namespace {

TEST(TextFormatTest, EachNumberedPlaceTakesItsValue) {
    struct Case {
        const char* format;
        std::vector<std::string> values;  // one or two
        const char* filled;
    } cases[] = {
        {"GET +{0}", {"25"}, "GET +25"},
        {"{0}/{1}", {"3", "10"}, "3/10"},
        {"{1} of {0}, {1} again", {"a", "b"}, "b of a, b again"},
        {"{0}\nUNLOCKED!", {"RAPTOR"}, "RAPTOR\nUNLOCKED!"},
        {"", {"x"}, ""},
        {"{0}", {""}, ""},
        // A value that looks like a place is taken as it is.
        {"{0}-{1}", {"{1}", "two"}, "{1}-two"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string filled = c.values.size() == 1 ? TextFormat::Fill(c.format, {c.values[0]})
                                                        : TextFormat::Fill(c.format, {c.values[0], c.values[1]});
        EXPECT_EQ(filled, c.filled);
    }
}

TEST(TextFormatTest, PlacesWithoutAValueAndOtherBracesStayAsWritten) {
    struct Case {
        const char* format;
        const char* filled;
    } cases[] = {
        {"{1}", "{1}"},          // only one value
        {"{a}", "{a}"},          // not a number
        {"{}", "{}"},            // empty
        {"{0", "{0"},            // never closed
        {"{10}", "{10}"},        // beyond the single digits the texts use
        {"{ 0}", "{ 0}"},        // spaced
        {"{{0}}", "{7}"},        // the inner place is filled, the outer braces stay
        {"50% {0}!", "50% 7!"},  // no other character is special
        {"}{0}{", "}7{"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(TextFormat::Fill(c.format, {"7"}), c.filled);
    }
    EXPECT_EQ(TextFormat::Fill("{0} left", 3), "3 left");
    EXPECT_EQ(TextFormat::Fill("{0} left", -12), "-12 left");
}

TEST(TextFormatTest, UpperCaseChangesOnlyAsciiLetters) {
    EXPECT_EQ(TextFormat::ToUpperInvariant("raptor lvl 2"), "RAPTOR LVL 2");
    EXPECT_EQ(TextFormat::ToUpperInvariant("MiXeD_case-z!a"), "MIXED_CASE-Z!A");
    EXPECT_EQ(TextFormat::ToUpperInvariant(""), "");
    // UTF-8 letters (é, ß, ı) keep their bytes: the result must not depend on the device's language.
    EXPECT_EQ(TextFormat::ToUpperInvariant("caf\xC3\xA9 stra\xC3\x9F"
                                           "e \xC4\xB1i"),
              "CAF\xC3\xA9 STRA\xC3\x9F"
              "E \xC4\xB1I");
}

}  // namespace
}  // namespace vexa
