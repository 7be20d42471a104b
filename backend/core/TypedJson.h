// Server texts read into types that read themselves from a JSON document (a `from_json`), through the project's
// strict JSON reader: a text that is not JSON and a document the type refuses both come back as a message.
#pragma once

#include <exception>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "engine/json/JsonReader.h"

namespace vexa {

class TypedJson {
public:
    template <class T>
    static engine::Result<T> Read(std::string_view text) {
        engine::Result<nlohmann::json> root = engine::JsonReader::Parse(text);
        if (!root) return tl::unexpected(std::move(root.error()));
        if constexpr (std::is_same_v<T, nlohmann::json>) {
            return std::move(*root);
        } else {
            try {
                return root->template get<T>();
            } catch (const std::exception& e) {
                return engine::Fail(e.what());
            }
        }
    }
};

}  // namespace vexa
