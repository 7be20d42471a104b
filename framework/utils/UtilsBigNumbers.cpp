/*
 * Turns big integers into short suffixed texts and back, and multiplies or compares them through
 * scaled integers. Writing and reading rest on the same suffix order: a number of n digit groups
 * gets suffix n, which reads back as 1000 to the power n - 1, so Notation and ExponentOf have to
 * change together. Fractions are carried as whole numbers times a power of ten or a precision,
 * then divided with truncation toward zero.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Saturating.h"
#include "framework/utils/Utils.h"

namespace vexa {

namespace {

// The index is the power of 1000, so 'K' at 1 is 1000; the blank at 0 stands for no scaling.
constexpr char kLetters[] = {' ', 'K', 'M', 'B', 'T'};
constexpr int kSingleLetterGroups = 5;
constexpr int kFirstPairGroups = 6;
constexpr int kLettersPerPlace = 26;
// 6 + 26 * 26 - 1 = 681 groups.
constexpr int kLastPairGroups = kFirstPairGroups + kLettersPerPlace * kLettersPerPlace - 1;  // "zz"

mpz_class Int64Limit(bool upper) {
    mpz_class limit;
    const std::int64_t value =
        upper ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    mpz_set_si(limit.get_mpz_t(), value);
    return limit;
}

mpz_class PowerOf(unsigned long base, unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), base, exponent);
    return power;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The number of thousands a suffix stands for, or -1 when the text is not one.
int ExponentOf(std::string_view suffix) {
    if (suffix.size() == 1) {
        // Starts at 1 so that a lone blank is not taken for a suffix.
        for (int i = 1; i < kSingleLetterGroups; ++i)
            if (kLetters[i] == suffix[0]) return i;
        return -1;
    }
    const auto inPlace = [](char c) { return c >= 'a' && c <= 'z'; };
    // "aa" gives 5 (10^15), "az" 30 and "ba" 31, each one less than the group count Notation takes
    // for it. Upper-case pairs are refused.
    if (suffix.size() == 2 && inPlace(suffix[0]) && inPlace(suffix[1]))
        return kSingleLetterGroups + (suffix[0] - 'a') * kLettersPerPlace + (suffix[1] - 'a');
    return -1;
}

engine::Result<mpz_class> Unreadable(std::string_view text, std::string_view why) {
    // The quoted text is cut at 80 characters so that a long input cannot swell the message.
    return engine::Fail("not a large number: \"" + std::string(text.substr(0, 80)) + "\" (" + std::string(why) + ")");
}

}  // namespace

std::string Utils::Notation(int groups) {
    if (groups >= 1 && groups <= kSingleLetterGroups) return std::string(1, kLetters[groups - 1]);
    if (groups < kFirstPairGroups || groups > kLastPairGroups) return {};
    // For 32 groups the index is 26: 26 / 26 picks 'b' and 26 % 26 picks 'a'.
    const int index = groups - kFirstPairGroups;
    return {static_cast<char>('a' + index / kLettersPerPlace), static_cast<char>('a' + index % kLettersPerPlace)};
}

std::string Utils::ToNiceString(const mpz_class& value) {
    const std::string s = value.get_str();
    if (s.size() < 4) return s;
    const auto length = static_cast<std::int64_t>(s.size());
    // Rounds up to whole groups: 4 digits give 2 ("K"), 6 still give 2, 7 give 3 ("M").
    const std::int64_t groups = (length + 2) / 3;
    // Past "zz" no suffix exists; the full digits still read back.
    if (groups > kLastPairGroups) return s;
    // Characters before the point: 1 for 1234 ("1.23K"), 2 for 12345 ("12.3K"), 3 for 123456,
    // which then needs no point.
    const auto lead = static_cast<size_t>(length % 3 == 0 ? 3 : length % 3);
    const std::string suffix = Notation(static_cast<int>(groups));
    if (lead == 3) return s.substr(0, 3) + suffix;
    return s.substr(0, lead) + "." + s.substr(lead, 3 - lead) + suffix;
}

engine::Result<mpz_class> Utils::ConvertToBigInt(std::string_view text) {
    if (text.empty()) return mpz_class(0);
    size_t suffixStart = text.size();
    // Only letters at the very end form the suffix; in "1K5" the K stays in the number part and
    // fails there as an unexpected character.
    while (suffixStart > 0 && IsAsciiLetter(text[suffixStart - 1]))
        --suffixStart;
    const std::string_view number = text.substr(0, suffixStart);
    const std::string_view suffix = text.substr(suffixStart);

    // Sign, whole digits, and (only before a suffix) a point and more digits.
    size_t i = 0;
    const bool negative = !number.empty() && number[0] == '-';
    if (negative) ++i;
    // The point is dropped and only the digits after it are counted: "1.23K" becomes "123" with 2
    // fraction digits.
    std::string digits;
    size_t fractionDigits = 0;
    bool point = false;
    for (; i < number.size(); ++i) {
        const char c = number[i];
        if (IsDigit(c)) {
            digits.push_back(c);
            if (point) ++fractionDigits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return Unreadable(text, "unexpected character");
        }
    }
    if (digits.empty()) return Unreadable(text, "no digits");
    int exponent = 0;
    if (!suffix.empty()) {
        exponent = ExponentOf(suffix);
        if (exponent < 0) return Unreadable(text, "unknown suffix");
    } else if (point) {
        return Unreadable(text, "a fraction without a suffix");
    }

    // The checks above leave at least one digit and nothing else, which matters because this
    // constructor throws on malformed text.
    mpz_class result(digits, 10);
    // Scaling up before dividing keeps the fraction: "1.5K" is 15 * 1000 / 10 = 1500.
    result *= PowerOf(1000, static_cast<unsigned long>(exponent));
    if (fractionDigits > 0) mpz_tdiv_q(result.get_mpz_t(), result.get_mpz_t(), PowerOf(10, fractionDigits).get_mpz_t());
    if (negative) result = -result;
    return result;
}

mpz_class Utils::MultiplyByFloat(const mpz_class& big, float value, int precision) {
    // The zero precision has to leave here, as it is the divisor below.
    if (value == 0.0f || precision == 0) return 0;
    const float product = static_cast<float>(precision) * value;
    mpz_class factor;
    // With precision 1000 a value of 1.5 becomes the factor 1500, so 10 gives 15000 / 1000 = 15.
    // Parts of the value finer than 1 / precision are lost.
    mpz_set_si(factor.get_mpz_t(), engine::Saturating::Narrow<std::int64_t>(product));
    mpz_class result = big * factor;
    mpz_tdiv_q(result.get_mpz_t(), result.get_mpz_t(), mpz_class(precision).get_mpz_t());
    return result;
}

float Utils::Percent(const mpz_class& big, const mpz_class& maximum, int precisionInZeroes) {
    if (precisionInZeroes < 2 || maximum == 0) return 1.0f;
    // 10^39 is past the largest float, so the ratio divides to 0 whatever it is; no need to build the power.
    if (precisionInZeroes > std::numeric_limits<float>::max_exponent10) return 0.0f;
    // For 1 out of 3 with precision 3 this is 1000, then 1000 / 3 = 333, and 333 / 1000 is
    // returned as 0.333.
    mpz_class ratio = big * PowerOf(10, static_cast<unsigned long>(precisionInZeroes));
    mpz_tdiv_q(ratio.get_mpz_t(), ratio.get_mpz_t(), maximum.get_mpz_t());
    // get_si keeps only the low bits of a number that does not fit, so the ratio is clamped before
    // it is read.
    if (ratio > Int64Limit(true)) ratio = Int64Limit(true);
    if (ratio < Int64Limit(false)) ratio = Int64Limit(false);
    const auto kept = static_cast<float>(ratio.get_si());
    return kept / std::pow(10.0f, static_cast<float>(precisionInZeroes));
}

}  // namespace vexa
