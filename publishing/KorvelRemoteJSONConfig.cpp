#include "publishing/KorvelRemoteJSONConfig.h"

#include "engine/core/Log.h"
#include "engine/json/TolerantJson.h"
#include "publishing/KorvelJsonSettings.h"

namespace vexa {
namespace {

// The member when the document carries it as something other than null.
const nlohmann::json* Present(const nlohmann::json& root, const char* key) {
    auto it = root.find(key);
    return it == root.end() || it->is_null() ? nullptr : &*it;
}

template <class T>
void ReadSection(T& section, const nlohmann::json& root, const char* key) {
    const nlohmann::json* value = Present(root, key);
    if (value == nullptr) return;
    if (!value->is_object()) {
        engine::Log::Warning(std::string("[REMOTECONFIG] ") + key + ": expected an object; the section is kept");
        return;
    }
    T fresh;
    KorvelJsonSettings::FillInPlace(fresh, *value, key);
    section = std::move(fresh);
}

template <class T>
void ReadList(std::vector<T>& list, const nlohmann::json& root, const char* key) {
    const nlohmann::json* value = Present(root, key);
    if (value == nullptr) return;
    if (!value->is_array()) {
        engine::Log::Warning(std::string("[REMOTECONFIG] ") + key + ": expected a list; the section is kept");
        return;
    }
    std::vector<T> fresh;
    for (size_t i = 0; i < value->size(); ++i) {
        const std::string path = std::string(key) + "[" + std::to_string(i) + "]";
        if (!(*value)[i].is_object()) {
            engine::Log::Warning("[REMOTECONFIG] " + path + ": expected an object; the entry is left out");
            continue;
        }
        T& entry = fresh.emplace_back();
        KorvelJsonSettings::FillInPlace(entry, (*value)[i], path);
    }
    list = std::move(fresh);
}

// The document's top-level values: a value of another kind keeps the one in force.
void ReadText(std::string& field, const nlohmann::json& root, const char* key) {
    const nlohmann::json* value = Present(root, key);
    if (value == nullptr) return;
    if (value->is_string()) {
        field = value->get<std::string>();
    } else if (value->is_boolean()) {
        // The consent flag is a text in stored copies and a boolean in answers; both mean the same.
        field = value->get<bool>() ? "true" : "false";
    } else {
        engine::Log::Warning(std::string("[REMOTECONFIG] ") + key + ": expected a text; its value is kept");
    }
}

void ReadFlag(bool& field, const nlohmann::json& root, const char* key) {
    const nlohmann::json* value = Present(root, key);
    if (value == nullptr) return;
    if (value->is_boolean()) {
        field = value->get<bool>();
    } else {
        engine::Log::Warning(std::string("[REMOTECONFIG] ") + key + ": expected true or false; its value is kept");
    }
}

}  // namespace

engine::Result<void> KorvelRemoteJSONConfig::Apply(std::string_view text) {
    engine::Result<nlohmann::json> root = engine::TolerantJson::Parse(text);
    if (!root) return tl::unexpected(root.error());
    if (!root->is_object()) return engine::Fail("the remote configuration is not a JSON object");

    if (const nlohmann::json* section = Present(*root, "game_config"); section && game_config) {
        if (!section->is_object()) {
            engine::Log::Warning("[REMOTECONFIG] game_config: expected an object; the game's values are kept");
        } else if (const engine::TypeInfo* type = game_config->RemoteConfigType()) {
            KorvelJsonSettings::FillInPlace(*type, game_config->RemoteConfigRecord(), *section, "game_config");
        }
    }
    ReadSection(game_settings, *root, "game_settings");
    ReadSection(internals, *root, "internals");
    ReadSection(ad_config, *root, "ad_config");
    ReadSection(ad_internals, *root, "ad_internals");
    ReadList(ads_placements, *root, "ads_placements");
    ReadSection(cross_promo, *root, "cross_promo");
    ReadList(localization, *root, "localization");
    ReadText(version, *root, "version");
    ReadFlag(debug, *root, "debug");
    ReadFlag(mediation_debugger, *root, "mediation_debugger");
    ReadText(gdpr, *root, "gdpr");
    return {};
}

}  // namespace vexa
