// The key of a "map int": an enumeration value written as its number in decimal text ("12"), where the
// engine writes a plain enum key by its member name ("Gem"). IntKeyMap<E, V> is the map the records use for it; it
// converts from E, so `map[type]`, `map.find(type)` and `map.try_emplace(type, ...)` take the enum directly, and an
// entry's key reads back as `entry.first.value`. Ordered by the number, like the enum itself.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflect/MapKeyTraits.h"

namespace vexa {

template <class E>
requires std::is_enum_v<E>
struct IntKey {
    E value{};

    constexpr IntKey() = default;
    constexpr IntKey(E v) : value(v) {}  // NOLINT(google-explicit-constructor): lookups by the enum itself

    constexpr auto operator<=>(const IntKey&) const = default;
};

template <class E, class V>
using IntKeyMap = std::map<IntKey<E>, V>;

}  // namespace vexa

namespace engine {

// Decimal text both ways; a key that is not a whole number in the enum's range fails the read, as a number key does.
template <class E>
struct MapKeyTraits<vexa::IntKey<E>> {
    using Underlying = std::underlying_type_t<E>;
    static bool ToText(const vexa::IntKey<E>& key, std::string& out, WriteContext&) {
        out = std::to_string(static_cast<Underlying>(key.value));
        return true;
    }
    static bool FromText(std::string_view text, vexa::IntKey<E>& key, ReadContext& ctx) {
        Underlying raw{};
        if (!detail::ParseIntegerKey(text, raw, ctx)) return false;
        key.value = static_cast<E>(raw);
        return true;
    }
};

}  // namespace engine
