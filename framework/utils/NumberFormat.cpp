/*
 * Writes a number by a pattern, rounding on decimal text rather than in binary. ParsePattern
 * counts the digits wanted, ScaledDigits gives the value shifted by the decimals as a string of
 * digits, and the private Custom splits that string at the point, trims or pads both sides and
 * adds the sign. The public overloads differ only in their significant digits.
 */
#include "framework/utils/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vexa {
namespace {

struct Pattern {
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
};

Pattern ParsePattern(std::string_view pattern) {
    Pattern p;
    bool afterPoint = false;
    int decimals = 0;
    for (char c : pattern) {
        if (c == '.') {
            afterPoint = true;
        } else if (c == '0' || c == '#') {
            if (!afterPoint) {
                p.minIntegerDigits += c == '0' ? 1 : 0;
            } else {
                ++decimals;
                // The last '0' sets the minimum, so "0.#0" always writes two decimals.
                if (c == '0') p.minDecimals = decimals;
            }
        }
    }
    p.maxDecimals = decimals;
    return p;
}

// Adds one to a text of decimal digits.
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached only when all digits were nines: 99 has become 00 and now turns into 100.
    digits.insert(digits.begin(), '1');
}

// |value| × 10^decimals as a text of decimal digits: first cut to `significantDigits`, then rounded half away
// from zero.
std::string ScaledDigits(double magnitude, int significantDigits, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, magnitude);
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') digits.push_back(*p);
    }
    const int exponent = std::atoi(p + 1);
    // Digits of the scaled value that lie before its decimal point.
    const long integerCount = static_cast<long>(exponent) + 1 + decimals;
    const long count = static_cast<long>(digits.size());
    // A value whose first digit sits just past the cut can still round up: with one decimal, 0.05
    // gives 1 and 0.04 gives 0. Smaller ones are 0.
    if (integerCount <= 0) return integerCount == 0 && digits[0] >= '5' ? "1" : "0";
    if (integerCount >= count) return digits + std::string(static_cast<size_t>(integerCount - count), '0');
    // For 1.15f with one decimal the digits are 1150000 and integerCount is 2: 11 is kept, and the
    // 5 after it makes 12, later written 1.2.
    std::string kept = digits.substr(0, static_cast<size_t>(integerCount));
    if (digits[static_cast<size_t>(integerCount)] >= '5') Increment(kept);
    return kept;
}

}  // namespace

std::string NumberFormat::Custom(float value, std::string_view pattern) {
    return Custom(static_cast<double>(value), pattern, 7);
}

std::string NumberFormat::Custom(double value, std::string_view pattern) {
    return Custom(value, pattern, 15);
}

std::string NumberFormat::Custom(double value, std::string_view pattern, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const Pattern p = ParsePattern(pattern);
    std::string scaled = ScaledDigits(std::fabs(value), significantDigits, p.maxDecimals);

    const size_t decimals = static_cast<size_t>(p.maxDecimals);
    // Leaves at least one digit before the point: 5 with two decimals becomes 005, which splits
    // into 0 and 05.
    if (scaled.size() <= decimals) scaled.insert(0, decimals + 1 - scaled.size(), '0');
    std::string integer = scaled.substr(0, scaled.size() - decimals);
    std::string fraction = scaled.substr(scaled.size() - decimals);

    while (fraction.size() > static_cast<size_t>(p.minDecimals) && fraction.back() == '0')
        fraction.pop_back();
    const size_t minInteger = static_cast<size_t>(p.minIntegerDigits);
    if (integer.size() < minInteger) integer.insert(0, minInteger - integer.size(), '0');
    const size_t firstSignificant = std::min(integer.find_first_not_of('0'), integer.size());
    // Drops leading zeros but never goes below the pattern's count, so "#.#" writes 0.5 as .5.
    integer.erase(0, std::min(firstSignificant, integer.size() - minInteger));

    // A value that rounds to zero loses its sign: -0.04 under "0.#" gives 0, not -0.
    const bool zero = std::all_of(scaled.begin(), scaled.end(), [](char c) { return c == '0'; });
    std::string out = value < 0 && !zero ? "-" : "";
    out += integer;
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

}  // namespace vexa
