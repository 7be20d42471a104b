/*
 * Runs UTF-8 text through decoding, encoding and the UTF-16 conversions, at the edges of each
 * encoded length and on malformed input. A table pairs each byte string with two readings: strict
 * code points from Decode, and UTF-16 with surrogates kept. The remaining tests look at single
 * positions through At and send code points out and back again. Malformed input is expected to
 * yield replacement characters, never to stop the reading.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr char32_t R = Utf8::kReplacement;

struct DecodeCase {
    const char* name;
    std::string text;
    std::vector<char32_t> strict;  // what Decode reads
    // The two readings part only in the "encoded surrogates" row: Decode gives six replacements
    // for its six bytes, while this one gives the units D800 and DFFF.
    std::u16string keep;           // what ToUtf16 reads when surrogates are kept
};

TEST(Utf8Test, MalformedBytesReadAsOneReplacementEachAndReadingGoesOn) {
    const DecodeCase cases[] = {
        {"ascii", "aZ~", {U'a', U'Z', U'~'}, u"aZ~"},
        {"two, three and four bytes",
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xAE",
         {0xE9, 0x20AC, 0x1F3AE},
         u"\u00E9\u20AC\xD83C\xDFAE"},
        {"the ends of each length",
         "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
         {0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF},
         u"\u0080\u07FF\u0800\uFFFF\xD800\xDC00\xDBFF\xDFFF"},
        {"stray continuation",
         "\x80"
         "a",
         {R, U'a'},
         u"\uFFFDa"},
        {"overlong two bytes", "\xC0\xAF", {R, R}, u"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x9F\xBF", {R, R, R}, u"\uFFFD\uFFFD\uFFFD"},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", {R, R, R, R}, u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}, u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"no lead byte above F4", "\xF5\x80", {R, R}, u"\uFFFD\uFFFD"},
        {"cut at the end", "a\xE2\x82", {U'a', R, R}, u"a\uFFFD\uFFFD"},
        {"cut by a plain byte",
         "\xE2"
         "a\xF0\x9F"
         "b",
         {R, U'a', R, R, U'b'},
         u"\uFFFDa\uFFFD\uFFFDb"},
        {"encoded surrogates", "\xED\xA0\x80\xED\xBF\xBF", {R, R, R, R, R, R}, u"\xD800\xDFFF"},
        {"the last before the surrogates", "\xED\x9F\xBF", {0xD7FF}, u"\uD7FF"},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8::Decode(c.text), c.strict);
        EXPECT_EQ(Utf8::ToUtf16(c.text, Utf8::Surrogates::Keep), c.keep);
    }
}

TEST(Utf8Test, AtTellsAValidReplacementCharacterFromAMalformedByte) {
    // These three bytes are the proper encoding of U+FFFD, the same value a bad byte yields. The
    // value alone can't tell them apart, so callers need valid, and length to step by 3 or by 1.
    const Utf8::CodePoint written = Utf8::At("\xEF\xBF\xBD", 0);
    EXPECT_TRUE(written.valid);
    EXPECT_EQ(written.length, 3u);
    const Utf8::CodePoint malformed = Utf8::At("\xFF", 0);
    EXPECT_FALSE(malformed.valid);
    EXPECT_EQ(malformed.value, R);
    EXPECT_EQ(malformed.length, 1u);
}

TEST(Utf8Test, EveryCodePointRoundTripsAndValuesWithoutAFormBecomeTheReplacement) {
    for (const std::uint32_t value :
         {0x0u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xD7FFu, 0xE000u, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
        // The values sit on both sides of each change of length, such as 7F and 80, and around the
        // surrogate gap at D7FF and E000. From 10000 up, the trip through UTF-16 needs a surrogate
        // pair.
        const char32_t c = value;
        std::string text;
        Utf8::Append(text, c);
        EXPECT_EQ(Utf8::Decode(text), std::vector<char32_t>{c}) << std::hex << value;
        EXPECT_EQ(Utf8::FromUtf16(Utf8::ToUtf16(text)), text) << std::hex << value;
    }
    // Both ends of the surrogate range and the first value past 10FFFF have no UTF-8 form, so
    // Append writes the three bytes of U+FFFD instead.
    for (const std::uint32_t value : {0xD800u, 0xDFFFu, 0x110000u}) {
        std::string text;
        Utf8::Append(text, value);
        EXPECT_EQ(text, "\xEF\xBF\xBD") << std::hex << value;
    }
    // Neither surrogate has its partner, so each becomes one replacement and the letters survive.
    // The literals are split because a hex escape takes in each hex digit that follows, and b is
    // one.
    EXPECT_EQ(Utf8::FromUtf16(u"a\xD800"
                              "b\xDC00"),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine
