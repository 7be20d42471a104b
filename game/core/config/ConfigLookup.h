// `ConfigLookup`: the read rules every configuration shares: an absent key gives the value type's default, a level
// list is read with its index clamped (Extensions::PickClamped), and 1-based levels read the list at level - 1.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Saturating.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace vexa {

class ConfigLookup {
public:
    // The value stored under the key, or V's default.
    template <class K, class V>
    static V Find(const std::map<K, V>& map, const K& key) {
        auto it = map.find(key);
        return it != map.end() ? it->second : V{};
    }
    // The referred object, or null when the key is absent or its object is gone.
    template <class K, class T>
    static T* Find(const std::map<K, engine::Ref<T>>& map, const K& key) {
        auto it = map.find(key);
        return it != map.end() ? it->second.Get() : nullptr;
    }
    // The stored value itself, or null; for values that are records with no meaningful empty form.
    template <class K, class V>
    static const V* FindStored(const std::map<K, V>& map, const K& key) {
        auto it = map.find(key);
        return it != map.end() ? &it->second : nullptr;
    }
    // The enumeration name of a value, or its number when the enumeration does not name it (as generated object
    // names and fallback texts show it).
    template <class E>
    static std::string EnumName(E value) {
        if (const engine::EnumInfo* info = engine::TypeRegistry::FindEnum<E>()) {
            if (auto name = info->NameOf(static_cast<std::int64_t>(value))) return std::string(*name);
        }
        return std::to_string(static_cast<std::int64_t>(value));
    }
    // The list index of a 1-based level (INT_MIN stays the first element, not an overflow).
    static int LevelIndex(int level) { return engine::Saturating::Subtract(level, 1); }
};

}  // namespace vexa
