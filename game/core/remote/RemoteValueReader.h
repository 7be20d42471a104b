// Reads the remote configuration's comma lists and JSON texts into values. The texts come from outside the game:
// a text that does not read is reported once per key and text, and the caller uses what the key's default reads as.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/TolerantJson.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace vexa {

class RemoteValueReader {
public:
    using IntRows = std::vector<std::vector<int>>;

    // One warning naming the key, unless the last one for this key was about the same text.
    static void Warn(std::string_view key, std::string_view text, std::string_view reason,
                     std::string_view outcome = "its built-in default is used");

    // The integers of a comma list (empty parts kept, so "1,,2" and "" do not read).
    static engine::Result<std::vector<int>> TryReadIntList(std::string_view text);
    // The list, or (warned) the default text's list.
    static std::vector<int> ReadIntList(std::string_view key, std::string_view text, std::string_view defaultText);

    // The JSON text read as T with the tolerant reader: comments, trailing commas, enums by name or digits, never a
    // type the text names. A text that holds no value (empty, "null") does not read.
    template <class T>
    static engine::Result<T> TryReadJson(std::string_view text) {
        engine::Result<nlohmann::json> root = engine::TolerantJson::Parse(text);
        if (!root) return tl::unexpected(root.error());
        if (root->is_null()) return engine::Fail("the text holds no value");
        return engine::JsonReader::ReadDocument<T>(*root, engine::ReadOptions::Tolerant());
    }

    // TryReadJson followed by `check(value)` (a Result<void> saying what is wrong); on any failure the default
    // text's value, warned once. The defaults always read.
    template <class T, class Check>
    static T ReadJson(std::string_view key, std::string_view text, std::string_view defaultText, Check check) {
        engine::Result<T> value = TryReadJson<T>(text);
        if (value) {
            engine::Result<void> checked = check(*value);
            if (checked) return std::move(*value);
            value = tl::unexpected(checked.error());
        }
        Warn(key, text, value.error().message);
        engine::Result<T> fallback = TryReadJson<T>(defaultText);
        return fallback ? std::move(*fallback) : T{};
    }

    // Rows of at least `width` integers; the columns in `nonNegative` below 0 fail (amounts and prices: a negative
    // one would hand out currency).
    static engine::Result<void> CheckRows(const IntRows& rows, size_t width, std::initializer_list<size_t> nonNegative);

    // Rows of integers (CheckRows with the same arguments), or (warned) the default text's rows.
    static IntRows ReadRows(std::string_view key, std::string_view text, std::string_view defaultText, size_t width,
                            std::initializer_list<size_t> nonNegative);

    // Whether the value is a registered member of E: a number from outside must name a real currency, skin, ...
    template <class E>
    static bool IsMember(E value) {
        const engine::EnumInfo* info = engine::TypeRegistry::FindEnum<E>();
        return info != nullptr && info->NameOf(static_cast<std::int64_t>(value)).has_value();
    }

    static void ResetForTests();
};

}  // namespace vexa
