/*
 * Checks integer arithmetic and narrowing that stop at the limits of the result type instead of
 * wrapping. Wide arithmetic and float narrowing run through tables of inputs with hand-worked
 * results, while the other tests state single cases. The tests share nothing but compile-time
 * limit constants, so they can run in any order.
 */
#include "engine/core/Saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

template <class T>
constexpr T kMin = std::numeric_limits<T>::min();
template <class T>
constexpr T kMax = std::numeric_limits<T>::max();

constexpr std::int64_t kMin64 = kMin<std::int64_t>;
constexpr std::int64_t kMax64 = kMax<std::int64_t>;

// The expected results are written as already clamped. For a = kMin64 and b = -1 the true product
// is 2^63, one above kMax64, so the row expects kMax64, while the difference kMin64 + 1 fits and
// stays exact.
struct Case {
    std::int64_t a, b, sum, difference, product;
};

TEST(SaturatingTest, SixtyFourBitArithmeticStopsAtTheLimits) {
    const Case cases[] = {
        {2, 3, 5, -1, 6},
        {-7, 4, -3, -11, -28},
        {kMax64, 1, kMax64, kMax64 - 1, kMax64},
        {kMax64, -1, kMax64 - 1, kMax64, -kMax64},
        {kMin64, -1, kMin64, kMin64 + 1, kMax64},
        {kMin64, 1, kMin64 + 1, kMin64, kMin64},
        {kMax64, kMax64, kMax64, 0, kMax64},
        {kMin64, kMin64, kMin64, 0, kMax64},
        {kMin64, kMax64, -1, kMin64, kMin64},
        {kMax64, kMin64, -1, kMax64, kMin64},
        {0, kMin64, kMin64, kMax64, 0},
        {-1, kMin64, kMin64, kMax64, kMax64},
        {kMax64 / 2 + 1, 2, kMax64 / 2 + 3, kMax64 / 2 - 1, kMax64},
        {kMin64 / 2, 2, kMin64 / 2 + 2, kMin64 / 2 - 2, kMin64},
        {kMin64 / 2 - 1, 2, kMin64 / 2 + 1, kMin64 / 2 - 3, kMin64},
        {-3'000'000'000, 3'100'000'000, 100'000'000, -6'100'000'000, kMin64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_EQ(Saturating::Add(c.a, c.b), c.sum);
        // Swapping the operands must not change a sum or a product. Subtraction has no such check
        // because a - b depends on the order.
        EXPECT_EQ(Saturating::Add(c.b, c.a), c.sum);
        EXPECT_EQ(Saturating::Subtract(c.a, c.b), c.difference);
        EXPECT_EQ(Saturating::Multiply(c.a, c.b), c.product);
        EXPECT_EQ(Saturating::Multiply(c.b, c.a), c.product);
    }
}

TEST(SaturatingTest, NarrowAndUnsignedTypesStopAtTheirOwnLimits) {
    EXPECT_EQ(Saturating::Add(kMax<int>, 1), kMax<int>);
    EXPECT_EQ(Saturating::Subtract(kMin<int>, 1), kMin<int>);
    // The true product is 2^32, whose low 32 bits are all zero, so a wrapped result would be 0 and
    // its sign would not reveal the overflow.
    EXPECT_EQ(Saturating::Multiply(65536, 65536), kMax<int>);
    EXPECT_EQ(Saturating::Multiply(-65536, 65536), kMin<int>);
    // The true sum 4'400'000'000 is above 4'294'967'295; wrapping would give 105'032'704.
    EXPECT_EQ(Saturating::Add(std::uint32_t{4'000'000'000}, std::uint32_t{400'000'000}), kMax<std::uint32_t>);
    EXPECT_EQ(Saturating::Subtract(std::uint32_t{1}, std::uint32_t{2}), 0u);
    EXPECT_EQ(Saturating::Multiply(std::uint64_t{1} << 32, std::uint64_t{1} << 32), kMax<std::uint64_t>);
    // Being a static_assert, this also requires Add to stay usable in constant expressions. The
    // sum 128 would fit in the int that int8_t operands promote to, yet the limit that counts is
    // 127.
    static_assert(Saturating::Add(kMax<std::int8_t>, std::int8_t{1}) == kMax<std::int8_t>);
}

TEST(SaturatingTest, MixedWidthsAreComputedInTheWiderType) {
    EXPECT_EQ(Saturating::Add(kMax64, 1), kMax64);
    EXPECT_EQ(Saturating::Add(kMax<int>, std::int64_t{1}), std::int64_t{kMax<int>} + 1);
    EXPECT_EQ(Saturating::Multiply(std::int64_t{kMax<int>}, kMax<int>), std::int64_t{kMax<int>} * kMax<int>);
    EXPECT_EQ(Saturating::Multiply(kMin64 / 2, -3), kMax64);
    EXPECT_EQ(Saturating::Subtract(kMin<int>, std::int64_t{1}), std::int64_t{kMin<int>} - 1);
}

TEST(SaturatingTest, NarrowingAnIntegerClampsToTheTarget) {
    EXPECT_EQ(Saturating::Narrow<int>(std::int64_t{123}), 123);
    EXPECT_EQ(Saturating::Narrow<int>(std::int64_t{kMax<int>}), kMax<int>);
    EXPECT_EQ(Saturating::Narrow<int>(std::int64_t{kMax<int>} + 1), kMax<int>);
    EXPECT_EQ(Saturating::Narrow<int>(std::int64_t{kMin<int>}), kMin<int>);
    EXPECT_EQ(Saturating::Narrow<int>(std::int64_t{kMin<int>} - 1), kMin<int>);
    EXPECT_EQ(Saturating::Narrow<int>(kMin64), kMin<int>);
    // The source has to be compared by value: reinterpreted as signed, this number would be -1 and
    // would pass as in range.
    EXPECT_EQ(Saturating::Narrow<int>(kMax<std::uint64_t>), kMax<int>);
    EXPECT_EQ(Saturating::Narrow<std::uint32_t>(-1), 0u);
    EXPECT_EQ(Saturating::Narrow<std::int64_t>(kMax<std::uint64_t>), kMax64);
    EXPECT_EQ(Saturating::Narrow<std::uint64_t>(kMin64), 0u);
}

TEST(SaturatingTest, NarrowingAFloatTruncatesAndClampsAndNaNIsZero) {
    // Doubles just below 2^63 are 1024 apart, so kMax64 has no exact double and rounds up to 2^63.
    // A range check against the converted limit must therefore treat 2^63 itself as too large.
    const std::pair<double, std::int64_t> to64[] = {
        {0.0, 0},
        {2.9, 2},
        {-2.9, -2},
        {9.2233720368547748e18, 9'223'372'036'854'774'784},  // the last double below 2^63
        {9.2233720368547758e18, kMax64},                     // 2^63
        {1e300, kMax64},
        {-9.2233720368547758e18, kMin64},  // -2^63 fits exactly
        {-1e300, kMin64},
        {std::numeric_limits<double>::infinity(), kMax64},
        {-std::numeric_limits<double>::infinity(), kMin64},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [value, expected] : to64)
        EXPECT_EQ(Saturating::Narrow<std::int64_t>(value), expected) << value;

    EXPECT_EQ(Saturating::Narrow<int>(2147483647.9), kMax<int>);
    EXPECT_EQ(Saturating::Narrow<int>(2147483648.0), kMax<int>);
    // Truncation goes toward zero, giving -2147483648, which still fits.
    EXPECT_EQ(Saturating::Narrow<int>(-2147483648.9), kMin<int>);
    EXPECT_EQ(Saturating::Narrow<int>(3e9f), kMax<int>);
    EXPECT_EQ(Saturating::Narrow<int>(2147483520.0f), 2147483520) << "the last float below 2^31 fits";
    EXPECT_EQ(Saturating::Narrow<std::uint8_t>(-0.5), 0u);
    EXPECT_EQ(Saturating::Narrow<std::uint8_t>(255.9), 255u);
}

}  // namespace
}  // namespace engine
