// Integer arithmetic that stops at the ends of the type instead of overflowing, for values from saves, remote texts
// and clocks, which may hold anything; and conversions that clamp to the target type's range.
#pragma once

#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace engine {

class Saturating {
    // Mixed widths are computed in the wider type; mixed signedness is refused, as its common type is unsigned.
    template <class A, class B>
    static constexpr bool SameSignedness = std::is_signed_v<A> == std::is_signed_v<B>;

public:
    template <std::integral A, std::integral B>
    requires SameSignedness<A, B>
    static constexpr std::common_type_t<A, B> Add(A a, B b) {
        using T = std::common_type_t<A, B>;
        T out{};
        if (!__builtin_add_overflow(a, b, &out)) return out;
        return Below(b) ? Min<T>() : Max<T>();
    }

    template <std::integral A, std::integral B>
    requires SameSignedness<A, B>
    static constexpr std::common_type_t<A, B> Subtract(A a, B b) {
        using T = std::common_type_t<A, B>;
        T out{};
        if (!__builtin_sub_overflow(a, b, &out)) return out;
        return Below(b) ? Max<T>() : Min<T>();
    }

    template <std::integral A, std::integral B>
    requires SameSignedness<A, B>
    static constexpr std::common_type_t<A, B> Multiply(A a, B b) {
        using T = std::common_type_t<A, B>;
        T out{};
        if (!__builtin_mul_overflow(a, b, &out)) return out;
        return Below(a) != Below(b) ? Min<T>() : Max<T>();
    }

    // `value` in To, clamped to To's range. A floating value is truncated toward zero; NaN gives 0.
    template <std::integral To, class From>
    requires std::integral<From> || std::floating_point<From>
    static constexpr To Narrow(From value) {
        if constexpr (std::floating_point<From>) {
            if (value != value) return 0;  // NaN
            // A limit as From is exact or, rounded, the first value past it: whatever reaches it is clamped.
            if (value >= static_cast<From>(Max<To>())) return Max<To>();
            if (value <= static_cast<From>(Min<To>())) return Min<To>();
            return static_cast<To>(value);
        } else {
            if (std::in_range<To>(value)) return static_cast<To>(value);
            return Below(value) ? Min<To>() : Max<To>();
        }
    }

private:
    template <class T>
    static constexpr T Min() {
        return std::numeric_limits<T>::min();
    }
    template <class T>
    static constexpr T Max() {
        return std::numeric_limits<T>::max();
    }
    template <class T>
    static constexpr bool Below(T value) {
        return std::cmp_less(value, 0);
    }
};

}  // namespace engine
