/*
 * Converts the account metadata between its JSON text and two optional fields. A missing or null
 * field is read as unset, while one of the wrong type fails the whole read.
 */
#include "backend/user/UserMetadata.h"

#include "engine/json/JsonReader.h"

namespace vexa {

engine::Result<UserMetadata> UserMetadata::FromJson(std::string_view text) {
    const engine::Result<nlohmann::json> parsed = engine::JsonReader::Parse(text);
    if (!parsed || !parsed->is_object()) return engine::Fail("the metadata is not a JSON object");
    const nlohmann::json& root = *parsed;
    UserMetadata metadata;
    if (const auto it = root.find("override"); it != root.end() && !it->is_null()) {
        if (!it->is_boolean()) return engine::Fail("\"override\" is not a bool");
        metadata.Override = it->get<bool>();
    }
    if (const auto it = root.find("last_session"); it != root.end() && !it->is_null()) {
        if (!it->is_object()) return engine::Fail("\"last_session\" is not an object");
        std::map<std::string, std::string> variables;
        for (const auto& [key, value] : it->items()) {
            // One value that is not a string rejects everything: {"last_session": {"level": 3}}
            // fails naming "level".
            if (!value.is_string()) return engine::Fail("\"last_session\"." + key + " is not a text");
            variables.emplace(key, value.get<std::string>());
        }
        // An empty object gives a set but empty map, which differs from an unset field.
        metadata.LastSession = std::move(variables);
    }
    return metadata;
}

nlohmann::json UserMetadata::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    // Unset fields are written as null, which FromJson reads back as unset.
    out["override"] = Override ? nlohmann::json(*Override) : nlohmann::json();
    out["last_session"] = LastSession ? nlohmann::json(*LastSession) : nlohmann::json();
    return out;
}

}  // namespace vexa
