// Value traits of numbers, bool, strings and enums. Enums are written as integers; their names (EnumInfo) are for
// map keys, tools and the hand-written texts the tolerant reader takes.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>
#include <typeindex>
#include <utility>

#include "engine/reflect/ValueTraits.h"

namespace engine {
namespace detail {

inline void FailIntegerRange(ReadContext& ctx, const std::string& min, const std::string& max) {
    ctx.Fail("expected an integer from " + min + " to " + max);
}

// Reads any JSON number that is a whole value in T's range (2.0 too: other writers print integral doubles so).
template <std::integral T>
bool ReadInteger(const nlohmann::json& in, T& out, ReadContext& ctx) {
    bool inRange = false;
    // Unsigned is tested first because is_number_integer is true for unsigned numbers too; read as
    // int64, 18446744073709551615 would become -1.
    if (in.is_number_unsigned()) {
        const auto u = in.get<std::uint64_t>();
        // std::in_range compares by value whatever the signs, and out is written only when it
        // holds: 300 for a std::uint8_t leaves out alone and reports the range 0 to 255.
        if ((inRange = std::in_range<T>(u))) out = static_cast<T>(u);
    } else if (in.is_number_integer()) {
        const auto i = in.get<std::int64_t>();
        if ((inRange = std::in_range<T>(i))) out = static_cast<T>(i);
    } else if (in.is_number_float()) {
        const double d = in.get<double>();
        // 2.5 stops here, and so would NaN, which never equals itself. Infinity equals its own
        // truncation and is refused by the range tests below.
        if (std::trunc(d) != d) {
            ctx.Fail("expected an integer");
            return false;
        }
        // The limits are -2^63 and 2^63, both exact as doubles; the upper one is excluded because
        // std::int64_t ends one below it. Casting a double outside the range would be undefined
        // behaviour. The branch after this covers 2^63 up to 2^64, so 1e19 still reaches a
        // std::uint64_t.
        if (d >= -9223372036854775808.0 && d < 9223372036854775808.0) {
            const auto i = static_cast<std::int64_t>(d);
            if ((inRange = std::in_range<T>(i))) out = static_cast<T>(i);
        } else if (d >= 0.0 && d < 18446744073709551616.0) {
            const auto u = static_cast<std::uint64_t>(d);
            if ((inRange = std::in_range<T>(u))) out = static_cast<T>(u);
        }
    } else {
        ctx.Fail("expected an integer");
        return false;
    }
    if (!inRange) {
        FailIntegerRange(ctx, std::to_string(+std::numeric_limits<T>::min()),
                         std::to_string(+std::numeric_limits<T>::max()));
    }
    return inRange;
}

// A registered enum's member named `name`; false after recording why there is none.
bool EnumValueOfName(std::type_index type, const std::string& name, std::int64_t& out, ReadContext& ctx);

// An enum given as a member name or a text of digits (EnumValues::NamesOrNumbers).
template <class E>
void ReadEnumText(E& value, const std::string& text, ReadContext& ctx) {
    using Underlying = std::underlying_type_t<E>;
    Underlying raw{};
    // from_chars takes no leading space or plus sign and may stop early. Only a text used up to
    // its end counts as a number: "12" gives 12, while "12a" goes on to the name lookup.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), raw);
    // Reported at once: such digits are a number outside the range, not an unknown name.
    if (ec == std::errc::result_out_of_range) {
        FailIntegerRange(ctx, std::to_string(+std::numeric_limits<Underlying>::min()),
                         std::to_string(+std::numeric_limits<Underlying>::max()));
        return;
    }
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) {
        value = static_cast<E>(raw);
        return;
    }
    std::int64_t named = 0;
    if (!EnumValueOfName(typeid(E), text, named, ctx)) return;
    // Registered values came from E itself, so they always fit.
    value = static_cast<E>(static_cast<Underlying>(named));
}

// Widens by signedness, so a std::uint64_t above the std::int64_t maximum keeps its value.
template <std::integral T>
void WriteInteger(T value, WriteContext& ctx) {
    if constexpr (std::is_signed_v<T>) {
        ctx.out().Int(static_cast<std::int64_t>(value));
    } else {
        ctx.out().UInt(static_cast<std::uint64_t>(value));
    }
}

}  // namespace detail

template <>
struct ValueTraits<bool> : ValueTraitsBase<bool> {
    static constexpr ValueKind kind = ValueKind::Bool;
    static void Write(bool value, WriteContext& ctx) { ctx.out().Bool(value); }
    static void Read(bool& value, const nlohmann::json& in, ReadContext& ctx) {
        // Numbers are refused, so 0 and 1 do not pass for false and true.
        if (in.is_boolean()) {
            value = in.get<bool>();
        } else {
            ctx.Fail("expected true or false");
        }
    }
};

// bool meets std::integral as well, but is kept out to be written as true or false.
template <std::integral T>
requires(!std::same_as<T, bool>) struct ValueTraits<T> : ValueTraitsBase<T> {
    static constexpr ValueKind kind = ValueKind::Integer;
    static void Write(T value, WriteContext& ctx) { detail::WriteInteger(value, ctx); }
    // The result is not needed: on failure the error is in ctx and value is unchanged.
    static void Read(T& value, const nlohmann::json& in, ReadContext& ctx) { detail::ReadInteger(in, value, ctx); }
};

template <std::floating_point T>
struct ValueTraits<T> : ValueTraitsBase<T> {
    static constexpr ValueKind kind = ValueKind::Float;
    static void Write(T value, WriteContext& ctx) {
        if constexpr (std::is_same_v<T, float>) {
            // A float is not widened first: 0.1f as a double is about 0.10000000149011612.
            ctx.out().Float(value);
        } else {
            ctx.out().Double(static_cast<double>(value));
        }
    }
    static void Read(T& value, const nlohmann::json& in, ReadContext& ctx) {
        if (!in.is_number()) {
            ctx.Fail("expected a number");
            return;
        }
        const double d = in.get<double>();
        // Checked before the cast, since 1e39 does not fit a float, whose largest value is about
        // 3.4e38.
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) {
            ctx.Fail("expected a number within the range of a float");
            return;
        }
        value = static_cast<T>(d);
    }
};

template <>
struct ValueTraits<std::string> : ValueTraitsBase<std::string> {
    static constexpr ValueKind kind = ValueKind::String;
    static bool IsDefault(const std::string& value) { return value.empty(); }
    static void Write(const std::string& value, WriteContext& ctx) { ctx.out().String(value); }
    static void Read(std::string& value, const nlohmann::json& in, ReadContext& ctx) {
        if (in.is_string()) {
            value = in.get_ref<const std::string&>();
        } else {
            ctx.Fail("expected a string");
        }
    }
};

template <class E>
requires std::is_enum_v<E>
struct ValueTraits<E> : ValueTraitsBase<E> {
    using Underlying = std::underlying_type_t<E>;
    static constexpr ValueKind kind = ValueKind::Enum;
    static E Default() { return static_cast<E>(0); }
    // Zero is the default even in an enum without a member of value 0. This agrees with Default(),
    // so a value left out of the stored form reads back the same under AbsentMembers::TypeDefault.
    static bool IsDefault(E value) { return static_cast<Underlying>(value) == 0; }
    static void Write(E value, WriteContext& ctx) { detail::WriteInteger(static_cast<Underlying>(value), ctx); }
    static void Read(E& value, const nlohmann::json& in, ReadContext& ctx) {
        // A JSON number takes the integer path in both modes. Under EnumValues::Numbers a string
        // gets there too and fails as no integer.
        if (ctx.options().enums == EnumValues::NamesOrNumbers && !in.is_number()) {
            if (in.is_string()) {
                detail::ReadEnumText(value, in.get_ref<const std::string&>(), ctx);
            } else {
                ctx.Fail("expected a member name or an integer");
            }
            return;
        }
        Underlying raw{};
        if (detail::ReadInteger(in, raw, ctx)) value = static_cast<E>(raw);
    }
};

}  // namespace engine
