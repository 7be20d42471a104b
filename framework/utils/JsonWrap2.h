// Lists of lists read from outside JSON texts ("[[1,2],[3,4]]"), row by row, with a fallback text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/JsonReader.h"
#include "engine/json/PlainJson.h"
#include "framework/utils/JsonWrap.h"

namespace vexa {

template <class T>
class JsonWrap2 {
public:
    // The rows of `json`, each a non-empty list. When the text does not read, the warning of JsonWrap and the rows
    // of `defaultValue` (with no further fallback); without a default, the rows read before the bad one.
    static std::vector<std::vector<T>> FromJson(std::string_view json,
                                                std::optional<std::string_view> defaultValue = std::nullopt) {
        std::vector<std::vector<T>> rows;
        engine::Result<void> read = ReadRows(json, rows);
        if (read) return rows;
        JsonWrap<T>::Warn(json, defaultValue, read.error().message);
        if (defaultValue && !defaultValue->empty()) return FromJson(*defaultValue, std::string_view());
        return rows;
    }

private:
    static engine::Result<void> ReadRows(std::string_view json, std::vector<std::vector<T>>& rows) {
        engine::Result<nlohmann::json> root = engine::JsonReader::Parse(json);
        if (!root) return tl::unexpected(root.error());
        if (!root->is_array()) return engine::Fail("expected a list of lists");
        if (root->empty()) return engine::Fail("Bad Parse");
        for (size_t i = 0; i < root->size(); ++i) {
            const nlohmann::json& row = (*root)[i];
            if (!row.is_array()) return engine::Fail("[" + std::to_string(i) + "]: expected a list");
            engine::Result<std::vector<T>> values =
                engine::JsonReader::ReadDocument<std::vector<T>>(row, engine::PlainJson::Options());
            if (!values) return engine::Fail("[" + std::to_string(i) + "]" + values.error().message);
            if (values->empty()) return engine::Fail("[" + std::to_string(i) + "]: BAD PARSE");
            rows.push_back(std::move(*values));
        }
        return {};
    }
};

}  // namespace vexa
