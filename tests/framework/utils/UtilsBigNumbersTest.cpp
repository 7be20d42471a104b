/*
 * Checks the short texts for large numbers in both directions, and the multiplication and
 * percentage that work through scaled integers. ToNiceString cuts a value to three characters and
 * a suffix, and ConvertToBigInt reads such a text back. Shown models what survives the cut, so the
 * round-trip tests compare against it and not against the original value. The values are GMP
 * integers because the last suffix covers numbers of up to 3 * 681 = 2043 digits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "framework/utils/Utils.h"

namespace vexa {
namespace {

mpz_class Big(const char* digits) {
    return mpz_class(digits, 10);
}

// The power is computed in integers, since a double cannot hold powers of ten above 10^22 exactly.
mpz_class TenTo(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// What a short text keeps of a value: its first three characters (the minus sign counts as one), the rest zeroed.
mpz_class Shown(const mpz_class& value) {
    const std::string text = value.get_str();
    // Also keeps the unsigned subtraction below from wrapping round for texts of one or two
    // characters.
    if (text.size() < 4) return value;
    // For -1234 the text has five characters, so two are dropped: the division truncates toward
    // zero to -12, and times 100 that is -1200, the value of "-1.2K".
    const size_t dropped = text.size() - 3;
    mpz_class kept = value;
    mpz_tdiv_q(kept.get_mpz_t(), kept.get_mpz_t(), TenTo(dropped).get_mpz_t());
    return kept * TenTo(dropped);
}

TEST(UtilsBigNumbersTest, NotationNamesEachGroupCount) {
    // A group is three digits. From group 6 on the suffix counts in letter pairs: 31 - 6 = 25
    // gives "az", 32 starts "ba", and 6 + 26 * 26 - 1 = 681 is "zz", the last one. Group 1 gives a
    // blank, while numbers outside 1 to 681 give an empty text.
    const struct {
        int groups;
        const char* suffix;
    } cases[] = {{1, " "},   {2, "K"},   {3, "M"},    {4, "B"},  {5, "T"}, {6, "aa"}, {7, "ab"},
                 {31, "az"}, {32, "ba"}, {681, "zz"}, {682, ""}, {0, ""},  {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Utils::Notation(c.groups), c.suffix) << c.groups;
}

TEST(UtilsBigNumbersTest, ToNiceStringKeepsThreeDigitsAtEachSuffixBoundary) {
    // Digits are cut, never rounded, so 9999 stays "9.99K". The minus sign uses one of the three
    // places and counts toward the length: -123 has four characters, falls into the second group
    // and becomes "-.12K", and -999999 has seven and becomes "-.99M".
    const struct {
        mpz_class value;
        std::string text;
    } cases[] = {
        {Big("0"), "0"},
        {Big("999"), "999"},
        {Big("1000"), "1.00K"},
        {Big("1234"), "1.23K"},
        {Big("9999"), "9.99K"},
        {Big("12345"), "12.3K"},
        {Big("123456"), "123K"},
        {Big("999999"), "999K"},
        {Big("1000000"), "1.00M"},
        {Big("1999999"), "1.99M"},
        {TenTo(9), "1.00B"},
        {TenTo(12), "1.00T"},
        {TenTo(15) - 1, "999T"},
        {TenTo(15), "1.00aa"},
        {Big("1234567890123456"), "1.23aa"},
        {TenTo(18), "1.00ab"},
        {TenTo(3 * 30), "1.00az"},
        {TenTo(3 * 31), "1.00ba"},
        {TenTo(3 * 680), "1.00zz"},
        {TenTo(3 * 681) - 1, "999zz"},
        {Big("-12"), "-12"},
        {Big("-123"), "-.12K"},
        {Big("-1234"), "-1.2K"},
        {Big("-999999"), "-.99M"},
        {-TenTo(6), "-1.0M"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::ToNiceString(c.value), c.text) << c.value.get_str();
}

TEST(UtilsBigNumbersTest, ConvertToBigIntReadsPlainAndSuffixedTexts) {
    // The suffix scales by a power of ten and the decimals lower the exponent: "9.99zz" is 999 *
    // 10^(3 * 680 - 2). Decimals finer than one unit are lost, so "1.2345K" gives 1234. An empty
    // text is zero, not an error.
    const struct {
        const char* text;
        mpz_class value;
    } cases[] = {
        {"", Big("0")},
        {"12", Big("12")},
        {"-7", Big("-7")},
        {"1.5K", Big("1500")},
        {"2.25M", Big("2250000")},
        {"1.00aa", TenTo(15)},
        {"1.00ba", TenTo(3 * 31)},
        {"9.99zz", Big("999") * TenTo(3 * 680 - 2)},
        {"-1.2K", Big("-1200")},
        {"-.12K", Big("-120")},
        {"1.15B", Big("1150000000")},
        // Read through single precision these come out one step short (1.05K as 1040).
        {"1.05K", Big("1050")},
        {"16.3M", Big("16300000")},
        {"2.10B", Big("2100000000")},
        {"19.8aa", Big("198") * TenTo(14)},
        {"1.2345K", Big("1234")},
        {"123456789012345678901234567890", Big("123456789012345678901234567890")},
    };
    for (const auto& c : cases) {
        const auto read = Utils::ConvertToBigInt(c.text);
        // Must be an ASSERT: an EXPECT would carry on and dereference a result that holds no
        // value.
        ASSERT_TRUE(read.has_value()) << c.text << ": " << read.error().message;
        EXPECT_EQ(*read, c.value) << c.text;
    }
}

TEST(UtilsBigNumbersTest, TextThatIsNotANumberIsAnErrorNotZero) {
    // Suffixes are case-sensitive, so "12k" and "1.5Aa" fail, and a decimal point needs a suffix
    // after it, so "1.5" alone fails.
    const char* bad[] = {"abc",   "K",     "-",   ".",   "1.5abc", "1.5X", "7X",  "12k",
                         "1.5Aa", "1..5K", "1.5", "1e5", "1,000",  " 12",  "12 ", "1.5 K",
                         "--1",   "+5",    "1K5", "NaN", "1.5K ",  "0x10", "∞",   "1.5\xff"};
    for (const char* text : bad) {
        const auto read = Utils::ConvertToBigInt(text);
        ASSERT_FALSE(read.has_value()) << text << " read as " << read->get_str();
        EXPECT_NE(read.error().message.find("not a large number"), std::string::npos) << read.error().message;
    }
}

TEST(UtilsBigNumbersTest, EveryShortTextReadsBackToTheValueItShows) {
    // The fixed seed repeats the same digits on each run, so a failing length can be reproduced.
    std::mt19937 generator(35);
    std::uniform_int_distribution<int> digit(0, 9);
    // Every length from 1 digit to past "zz", each sign, random digits.
    for (int length = 1; length <= 3 * 681 + 4; ++length) {
        // The first digit must not be zero, or the number would be shorter than `length`: the
        // remainder is 0 to 8, which gives '1' to '9'.
        std::string digits(1, static_cast<char>('1' + digit(generator) % 9));
        while (static_cast<int>(digits.size()) < length)
            digits.push_back(static_cast<char>('0' + digit(generator)));
        for (const bool negative : {false, true}) {
            const mpz_class value = negative ? -Big(digits.c_str()) : Big(digits.c_str());
            const std::string text = Utils::ToNiceString(value);
            const auto read = Utils::ConvertToBigInt(text);
            ASSERT_TRUE(read.has_value()) << text << ": " << read.error().message;
            // The length includes the minus sign, so a negative number of 2043 digits is already
            // written out in full while its positive twin still ends in "zz".
            if (value.get_str().size() > 3 * 681) {
                EXPECT_EQ(*read, value) << "past zz the digits are written out";
            } else {
                EXPECT_EQ(*read, Shown(value)) << text;
            }
            // Writing the value that was read must give the same text again, so a second round
            // trip loses nothing more.
            EXPECT_EQ(Utils::ToNiceString(*read), text);
        }
    }
}

TEST(UtilsBigNumbersTest, The64BitRangeRoundTrips) {
    for (const std::int64_t v : {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(),
                                 std::int64_t{1} << 53, std::int64_t{-1000}}) {
        mpz_class value;
        mpz_set_si(value.get_mpz_t(), v);
        const auto read = Utils::ConvertToBigInt(Utils::ToNiceString(value));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, Shown(value)) << v;
    }
}

TEST(UtilsBigNumbersTest, MultiplyByFloatTruncatesAndGuardsItsEdges) {
    // The float is first scaled by the precision and cut to an integer: 0.3333 at 1000 is 333, and
    // 7 * 333 / 1000 = 2. The negative case gives -2, so the division truncates toward zero and
    // does not round down to -3. The scaled factor is capped at the 64-bit maximum, which 1e30 *
    // 1000 exceeds, and a precision of 0 or a NaN gives 0.
    const struct {
        mpz_class big;
        float value;
        int precision;
        mpz_class product;
    } cases[] = {
        {Big("1000"), 1.5f, 1000, Big("1500")},
        {Big("1000"), 0.0f, 1000, Big("0")},
        {Big("-1000"), 1.5f, 1000, Big("-1500")},
        {Big("7"), 0.3333f, 1000, Big("2")},
        {Big("7"), -0.3333f, 1000, Big("-2")},
        {TenTo(40), 2.0f, 10, TenTo(40) * 2},
        {Big("1000"), 1.5f, 0, Big("0")},
        {Big("1000"), std::nanf(""), 1000, Big("0")},
        {Big("1000"), 1e30f, 1000, Big("9223372036854775807")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::MultiplyByFloat(c.big, c.value, c.precision), c.product)
            << c.big.get_str() << " x " << c.value << " / " << c.precision;
}

TEST(UtilsBigNumbersTest, PercentKeepsItsDecimalsAndSaturates) {
    // The division is done on integers scaled by 10^precision: 1 * 1000 / 3 = 333, which becomes
    // 0.333. The quotient is limited to the 64-bit range before it is scaled back, as the two
    // 10^30 cases show. A zero maximum gives 1, as does precision 1, and at 39, where 10^39 is
    // beyond the largest float, the result is 0.
    const struct {
        mpz_class big, maximum;
        int precision;
        float percent;
    } cases[] = {
        {Big("1"), Big("3"), 3, 0.333f},
        {Big("2"), Big("3"), 2, 0.66f},
        {Big("-1"), Big("3"), 3, -0.333f},
        {Big("5"), Big("2"), 3, 2.5f},
        {Big("1"), Big("3"), 1, 1.0f},
        {Big("1"), Big("0"), 3, 1.0f},
        {TenTo(30), Big("1"), 3, 9223372036854775807.0f / 1000.0f},
        {-TenTo(30), Big("1"), 3, -9223372036854775808.0f / 1000.0f},
        {Big("1"), Big("3"), 39, 0.0f},
        {Big("1"), Big("3"), 1000000000, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Utils::Percent(c.big, c.maximum, c.precision), c.percent)
            << c.big.get_str() << " / " << c.maximum.get_str() << " at " << c.precision;
}

}  // namespace
}  // namespace vexa
