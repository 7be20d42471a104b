/*
 * Checks number helpers, largely through tables of inputs and expected results: shortened and
 * spaced text, custom digit patterns, wrapping, linear maps, tolerant comparison, range tests and
 * big integers read from bytes. KiloFormat's expected texts show the same rounding as
 * NumberFormat::Custom, which has a test of its own. Many rows sit on limits such as INT_MIN, a
 * zero divisor or an exact half, where a simpler calculation could overflow, trap or round the
 * other way.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/utils/Extensions.h"
#include "framework/utils/NumberFormat.h"

namespace vexa {
namespace {

struct KiloCase {
    int num;
    const char* format;
    const char* expected;
};

// The unit is chosen before rounding, so 999999 becomes 999.999 and then 1000K, not 1M. Millions
// are the largest unit, which makes 2000000000 read 2000M, and values below 1000, negative ones
// included, are written in full.
TEST(ExtensionsNumbersTest, KiloFormatWritesThousandsAndMillions) {
    const KiloCase cases[] = {
        {999, "0.#", "999"},
        {1000, "0.#", "1K"},
        {1001, "0.#", "1K"},
        // The single-precision quotients lie just below the halves; the seven-digit text rounds them up.
        {1150, "0.#", "1.2K"},
        {1050, "0.#", "1.1K"},
        {1250, "0.#", "1.3K"},
        {15500, "0.#", "15.5K"},
        {999999, "0.#", "1000K"},
        {1000000, "0.#", "1M"},
        {1250000, "0.#", "1.3M"},
        {2000000000, "0.#", "2000M"},
        {INT_MAX, "0.#", "2147.5M"},
        {1234, "0.####", "1.234K"},
        {1500000, "0.####", "1.5M"},
        {0, "0.#", "0"},
        {-1, "0.#", "-1"},
        {-5000, "0.#", "-5000"},
        {-2000000, "0.#", "-2000000"},
        {INT_MIN, "0.#", "-2147483648"},
    };
    for (const KiloCase& c : cases)
        EXPECT_EQ(Extensions::KiloFormat(c.num, c.format), c.expected) << c.num << " with " << c.format;
    EXPECT_EQ(Extensions::KiloFormat(1234), "1.234K") << "the default pattern";
}

// Zero leaves no digits, just the space. No further groups are split, so 1234567 gives 1234 567,
// and a minus sign stays before the space: -950 becomes - 950.
TEST(ExtensionsNumbersTest, FormatWithSpacesPutsOneSpaceBeforeTheLastThreeDigits) {
    const std::pair<int, const char*> cases[] = {
        {0, " "},
        {7, " 7"},
        {750, " 750"},
        {1000, "1 000"},
        {25000, "25 000"},
        {999999, "999 999"},
        {1234567, "1234 567"},
        {-950, "- 950"},
        {-25000, "-25 000"},
        {INT_MIN, "-2147483 648"},
        {INT_MAX, "2147483 647"},
    };
    for (const auto& [num, expected] : cases)
        EXPECT_EQ(Extensions::FormatWithSpaces(num), expected) << num;
}

// For 123456789 the seven digits are 1.234568e8, written out as 123456800. A # drops a zero that a
// 0 would print, so 0.5 under #.# has no leading zero, and -0.04 rounds to 0 without a minus sign.
TEST(ExtensionsNumbersTest, CustomPatternsCutToSevenDigitsThenRoundHalfAwayFromZero) {
    struct Case {
        float value;
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {1.0f, "0.#", "1"},
        {1.25f, "0.#", "1.3"},
        {-1.25f, "0.#", "-1.3"},
        {0.05f, "0.#", "0.1"},
        {0.04f, "0.#", "0"},
        {-0.04f, "0.#", "0"},
        {2.5f, "0", "3"},
        {0.5f, "#.#", ".5"},
        {1.0f, "0.00", "1.00"},
        {1.5f, "00.0#", "01.5"},
        {123456789.0f, "0.#", "123456800"},
        {999.999f, "0.##", "1000"},
        {0.0f, "#", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberFormat::Custom(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
    EXPECT_EQ(NumberFormat::Custom(0.1 + 0.2, "0.################"), "0.3") << "doubles keep fifteen digits";
}

// The C++ % takes the sign of the dividend, so with a positive divisor a negative remainder has
// the divisor added: -7 % 5 is -2, which gives 3.
TEST(ExtensionsNumbersTest, WrapGivesTheNonNegativeRemainder) {
    const std::tuple<int, int, int> cases[] = {
        {-1, 5, 4},
        {-7, 5, 3},
        {12, 5, 2},
        {0, 5, 0},
        {5, 5, 0},
        {-5, 5, 0},
        {INT_MIN, 7, 5},
        {INT_MAX, 7, 1},
        // No remainder exists for these; they must not trap.
        {3, 0, 0},
        {INT_MIN, -1, 0},
    };
    for (const auto& [value, max, expected] : cases)
        EXPECT_EQ(Extensions::Wrap(value, max), expected) << value << " wrap " << max;
}

TEST(ExtensionsNumbersTest, MapsAreLinearAndOnlyMapClampedClamps) {
    // 15 lies 1.5 times along 0 to 10, and 100 + 1.5 * (0 - 100) = -50; clamping stops it at 0.
    EXPECT_FLOAT_EQ(Extensions::Map(15, 0, 10, 100, 0), -50);
    EXPECT_FLOAT_EQ(Extensions::MapClamped(15, 0, 10, 100, 0), 0) << "a target interval given high to low";
    EXPECT_FLOAT_EQ(Extensions::MapClamped(-5, 0, 10, 100, 0), 100);
    EXPECT_FLOAT_EQ(Extensions::MapClamped(5, 0, 10, 100, 0), 50);
    EXPECT_FLOAT_EQ(Extensions::Map01(0.25f, 10, 20), 12.5f);
    EXPECT_FLOAT_EQ(Extensions::Map01(2, 10, 20), 30) << "not clamped";
}

TEST(ExtensionsNumbersTest, ApproxComparesFloatsAndRotations) {
    EXPECT_TRUE(Extensions::Approx(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Extensions::Approx(1.0f, 1.001f));
    EXPECT_TRUE(Extensions::Approx(0.0f, 1e-7f)) << "near zero the epsilon floor holds";

    const engine::Quaternion q = engine::math::Euler({0, 30, 0});
    EXPECT_TRUE(Extensions::Approx(q, q, 1e-5f));
    EXPECT_TRUE(Extensions::Approx(q, -q, 1e-5f)) << "q and -q are the same rotation";
    EXPECT_FALSE(Extensions::Approx(q, engine::math::Euler({0, 120, 0}), 1e-5f));
}

TEST(ExtensionsNumbersTest, InRangeIncludesTheBoundaryAndReportsTheSquaredDistance) {
    // No squared distance is negative, so a leftover -1 would show that the output was not
    // written.
    float sqr = -1.0f;
    EXPECT_TRUE(Extensions::InRange({0, 0, 0}, {3, 4, 0}, 5.0f, sqr));
    EXPECT_FLOAT_EQ(sqr, 25.0f);
    EXPECT_FALSE(Extensions::InRange({0, 0, 0}, {3, 4, 0}, 4.99f));
}

// The highest bit of the last byte carries the sign, so FF alone is -1 while FF 00 is 255. Nine
// bytes go past 64 bits: a 1 in the ninth is 2^64.
TEST(ExtensionsNumbersTest, ToBigIntReadsLittleEndianTwosComplement) {
    const std::pair<std::vector<std::uint8_t>, const char*> cases[] = {
        {{}, "0"},
        {{0x01}, "1"},
        {{0xFF}, "-1"},
        {{0x7F}, "127"},
        {{0x80}, "-128"},
        {{0xFF, 0x00}, "255"},
        {{0x00, 0x80}, "-32768"},
        {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}, "18446744073709551616"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "-1"},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(Extensions::ToBigInt(bytes).get_str(), expected) << bytes.size() << " bytes";
}

}  // namespace
}  // namespace vexa
