// Lists read from outside JSON texts, either a bare array ("[1,2,3]") or one wrapped as {"array": [...]}, with a
// fallback text for a value that does not read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/json/PlainJson.h"

namespace vexa {

template <class T>
class JsonWrap {
public:
    // The elements of `json`; when it does not read, the warning below and the elements of `defaultValue` (which
    // gets no further fallback), or none when there is no default.
    static std::vector<T> FromJson(std::string_view json, std::optional<std::string_view> defaultValue = std::nullopt) {
        engine::Result<std::vector<T>> list = TryFromJson(json);
        if (list) return std::move(*list);
        Warn(json, defaultValue, list.error().message);
        if (!defaultValue || defaultValue->empty()) return {};
        return FromJson(*defaultValue, std::string_view());
    }

    // The same read with its failure kept, and no fallback.
    static engine::Result<std::vector<T>> TryFromJson(std::string_view json) {
        return engine::PlainJson::FromJsonArray<T>(json);
    }

    static void Warn(std::string_view json, std::optional<std::string_view> defaultValue, std::string_view error) {
        engine::Log::Warning("Failed To parse " + std::string(json) + ", with default " +
                             std::string(defaultValue.value_or(std::string_view())) + "\nEXCEPTION:\n" +
                             std::string(error));
    }
};

}  // namespace vexa
