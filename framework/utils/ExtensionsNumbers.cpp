/*
 * Number helpers: mapping between ranges, near-equality and distance tests, wrapping an index,
 * short texts for counts and decoding big integers. MapClamped builds on Map, the shorter InRange
 * passes through to the one that also hands back the squared distance, and KiloFormat leaves the
 * decimals to NumberFormat.
 */
#include <cmath>
#include <cstdlib>

#include "framework/utils/Extensions.h"
#include "framework/utils/NumberFormat.h"

namespace vexa {

// Mapping 5 from 0..10 to 100..200 gives 150. Values outside the first range extrapolate, and
// from1 and to1 must differ because their difference is the divisor.
float Extensions::Map(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

float Extensions::Map01(float value, float from, float to) {
    return (to - from) * value + from;
}

float Extensions::MapClamped(float value, float from1, float to1, float from2, float to2) {
    // The target range may run downwards, while std::clamp needs its low bound first.
    return std::clamp(Map(value, from1, to1, from2, to2), std::min(from2, to2), std::max(from2, to2));
}

bool Extensions::Approx(float a, float b) {
    return engine::math::Approx(a, b);
}

bool Extensions::Approx(const engine::Quaternion& a, const engine::Quaternion& b, float precision) {
    // q and -q are the same rotation, hence the absolute value; both must be of unit length.
    return std::fabs(glm::dot(a, b)) >= 1.0f - precision;
}

bool Extensions::InRange(const engine::Vector3& v, const engine::Vector3& t, float range) {
    float sqrDistance = 0.0f;
    return InRange(v, t, range, sqrDistance);
}

bool Extensions::InRange(const engine::Vector3& v, const engine::Vector3& t, float range, float& sqrDistance) {
    const engine::Vector3 d = v - t;
    sqrDistance = glm::dot(d, d);
    return sqrDistance <= range * range;
}

int Extensions::Wrap(int value, int max) {
    // A modulo by 0 or below has no answer (and INT_MIN rem -1 overflows).
    if (max <= 0) return 0;
    // The outer modulo brings exact multiples back to 0: with max 5, -5 gives 5 % 5 = 0, and -1
    // gives 4.
    return value >= 0 ? value % max : (max + value % max) % max;
}

std::string Extensions::KiloFormat(int num, std::string_view format) {
    // The switch to millions happens only above 999999, so 999999 reads "1000K".
    if (num > 999999) return NumberFormat::Custom(static_cast<float>(num) / 1000000.0f, format) + "M";
    if (num < 1000) return std::to_string(num);
    return NumberFormat::Custom(static_cast<float>(num) / 1000.0f, format) + "K";
}

std::string Extensions::FormatWithSpaces(int num) {
    // In 64 bits: the magnitude of the smallest int does not fit an int.
    const std::int64_t wide = num;
    const std::string digits = wide == 0 ? "" : std::to_string(std::llabs(wide));
    const size_t split = digits.size() > 3 ? digits.size() - 3 : 0;
    return (wide < 0 ? "-" : "") + digits.substr(0, split) + " " + digits.substr(split);
}

mpz_class Extensions::ToBigInt(std::span<const std::uint8_t> bytes) {
    mpz_class value;
    if (bytes.empty()) return value;
    mpz_import(value.get_mpz_t(), bytes.size(), -1, 1, 0, 0, bytes.data());
    // The bytes are little-endian two's complement, so a set top bit means negative: a lone 0xFF
    // reads as 255, and less 256 that is -1.
    if ((bytes.back() & 0x80) != 0) {
        mpz_class wrap;
        mpz_ui_pow_ui(wrap.get_mpz_t(), 2, 8 * bytes.size());
        value -= wrap;
    }
    return value;
}

}  // namespace vexa
