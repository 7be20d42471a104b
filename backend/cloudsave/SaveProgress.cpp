#include "backend/cloudsave/SaveProgress.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/json/JsonReader.h"
#include "engine/json/PlainJson.h"

namespace vexa {

namespace {

// The member `name` of the JSON object in `text`; null for anything else.
nlohmann::json MemberOf(std::string_view text, const char* name) {
    const engine::Result<nlohmann::json> root = engine::JsonReader::Parse(text);
    if (!root || !root->is_object()) return nullptr;
    const auto member = root->find(name);
    return member == root->end() ? nullptr : *member;
}

}  // namespace

std::optional<std::int64_t> SaveProgress::PlayTimeOf(std::string_view generalText) {
    const nlohmann::json value = MemberOf(generalText, "_playTime");
    if (value.is_number_integer()) return value.get<std::int64_t>();
    // A large total may come back written as a decimal number; a fraction, negative or non-finite one is no time.
    if (value.is_number_float()) {
        const double seconds = value.get<double>();
        if (seconds >= 0.0 && seconds < 9.2e18 && seconds == static_cast<double>(static_cast<std::int64_t>(seconds)))
            return static_cast<std::int64_t>(seconds);
    }
    return std::nullopt;
}

std::optional<std::int64_t> SaveProgress::ClaimedQuestsOf(std::string_view questText) {
    const nlohmann::json value = MemberOf(questText, "_claimed");
    if (!value.is_array()) return std::nullopt;
    return static_cast<std::int64_t>(value.size());
}

std::optional<std::string> SaveProgress::TextOf(const engine::TypeInfo& type, const void* data) {
    if (data == nullptr) return std::nullopt;
    engine::Result<std::string> text = engine::PlainJson::ToJson(type, data);
    if (!text) return std::nullopt;
    return std::move(*text);
}

}  // namespace vexa
