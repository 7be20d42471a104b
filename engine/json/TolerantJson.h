// The reader of texts from outside the game (downloaded configuration values, JsonTo): JSON plus comments and
// trailing commas, enums by name or digits, ints where floats are expected, and never a type the text names.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "engine/json/JsonReader.h"
#include "engine/reflect/ReadOptions.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

class TolerantJson {
public:
    // The document alone; "not valid JSON: ..." names line and column (those of the text as given).
    static Result<nlohmann::json> Parse(std::string_view text);

    // Any value with ValueTraits: records, lists, maps, enums, numbers. Absent members read as their type default,
    // nulls keep the constructed value, collections are replaced; errors name the member ("bases[2].level: ...").
    // Callers that want a fallback on any failure say so: Read<T>(text).value_or(T{}).
    template <class T>
    static Result<T> Read(std::string_view text) {
        Result<nlohmann::json> root = Parse(text);
        if (!root) return tl::unexpected(root.error());
        return JsonReader::ReadDocument<T>(*root, ReadOptions::Tolerant());
    }

    // Fills an existing value; a record at the top is filled in place (absent members still become defaults).
    template <class T>
    static Result<void> ReadInto(std::string_view text, T& value) {
        Result<nlohmann::json> root = Parse(text);
        if (!root) return tl::unexpected(root.error());
        return JsonReader::ReadDocumentInto(value, *root, ReadOptions::Tolerant());
    }

    // By registered record type.
    static Result<InstancePtr> Read(const TypeInfo& type, std::string_view text);
    static Result<void> ReadInto(const TypeInfo& type, std::string_view text, void* record);
};

}  // namespace engine
