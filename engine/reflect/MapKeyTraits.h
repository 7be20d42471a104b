// How map keys become member names: strings as they are, integers as decimal text, enums by member name.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/reflect/ReadContext.h"
#include "engine/reflect/WriteContext.h"

namespace engine {

template <class K, class Enable = void>
struct MapKeyTraits {
    static_assert(sizeof(K) == 0, "Map keys are strings, integers or enums");
};

namespace detail {
// A registered enum's member name; a value with no name is written as its decimal text.
bool EnumKeyText(std::type_index type, std::int64_t value, std::string& out, WriteContext& ctx);
// A member name, or decimal text (what is written for a value with no name).
bool EnumKeyValue(std::type_index type, std::string_view text, std::int64_t& out, ReadContext& ctx);

template <std::integral K>
bool ParseIntegerKey(std::string_view text, K& key, ReadContext& ctx) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        ctx.Fail("expected an integer key");
        return false;
    }
    return true;
}
}  // namespace detail

template <>
struct MapKeyTraits<std::string> {
    static bool ToText(const std::string& key, std::string& out, WriteContext&) {
        out = key;
        return true;
    }
    static bool FromText(std::string_view text, std::string& key, ReadContext&) {
        key.assign(text);
        return true;
    }
};

template <std::integral K>
requires(!std::same_as<K, bool>) struct MapKeyTraits<K> {
    static bool ToText(K key, std::string& out, WriteContext&) {
        out = std::to_string(key);
        return true;
    }
    static bool FromText(std::string_view text, K& key, ReadContext& ctx) {
        return detail::ParseIntegerKey(text, key, ctx);
    }
};

template <class E>
requires std::is_enum_v<E>
struct MapKeyTraits<E> {
    static bool ToText(E key, std::string& out, WriteContext& ctx) {
        return detail::EnumKeyText(typeid(E), static_cast<std::int64_t>(key), out, ctx);
    }
    static bool FromText(std::string_view text, E& key, ReadContext& ctx) {
        std::int64_t value = 0;
        if (!detail::EnumKeyValue(typeid(E), text, value, ctx)) return false;
        key = static_cast<E>(value);
        return true;
    }
};

}  // namespace engine
