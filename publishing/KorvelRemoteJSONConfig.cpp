/*
 * Turns a document's text into changes to the configuration in force and counts what it refused.
 * Apply parses the text, then passes the root object to small readers, one call for each top-level
 * key, and adds up the counts they return. The readers share one rule through Present: an absent
 * or null key changes nothing and counts nothing. Sections and lists are built aside and moved in,
 * while the game's record is written directly.
 */
#include "publishing/KorvelRemoteJSONConfig.h"

#include "engine/core/Log.h"
#include "engine/json/TolerantJson.h"
#include "publishing/KorvelJsonSettings.h"

namespace vexa {
namespace {

// The member when the document carries it as something other than null.
const nlohmann::json* Present(const nlohmann::json& root, const char* key) {
    auto it = root.find(key);
    // The pointer leads into the parsed document and is not a copy, so it is good only while
    // Apply's root lives.
    return it == root.end() || it->is_null() ? nullptr : &*it;
}

// Each reader returns how many of the document's values it refused.
template <class T>
int ReadSection(T& section, const nlohmann::json& root, const char* key) {
    const nlohmann::json* value = Present(root, key);
    if (value == nullptr) return 0;
    if (!value->is_object()) {
        engine::Log::Warning(std::string("[REMOTECONFIG] ") + key + ": expected an object; the section is kept");
        return 1;
    }
    // Filling a new T means that a key the section leaves out, or whose value is refused, ends at
    // T's default and not at the value from an earlier document.
    T fresh;
    const int refused = KorvelJsonSettings::FillInPlace(fresh, *value, key);
    section = std::move(fresh);
    return refused;
}

template <class T>
int ReadList(std::vector<T>& list, const nlohmann::json& root, const char* key) {
    const nlohmann::json* value = Present(root, key);
    if (value == nullptr) return 0;
    if (!value->is_array()) {
        engine::Log::Warning(std::string("[REMOTECONFIG] ") + key + ": expected a list; the section is kept");
        return 1;
    }
    int refused = 0;
    // An empty array empties the list in force. With three entries of which the second is a
    // number, the new list holds two and one refusal is counted; the third is still logged as [2],
    // its place in the document.
    std::vector<T> fresh;
    for (size_t i = 0; i < value->size(); ++i) {
        const std::string path = std::string(key) + "[" + std::to_string(i) + "]";
        if (!(*value)[i].is_object()) {
            engine::Log::Warning("[REMOTECONFIG] " + path + ": expected an object; the entry is left out");
            ++refused;
            continue;
        }
        // The entry joins the list before it is read, so one with refused values stays, with
        // defaults in their place.
        T& entry = fresh.emplace_back();
        refused += KorvelJsonSettings::FillInPlace(entry, (*value)[i], path);
    }
    list = std::move(fresh);
    return refused;
}

// The document's top-level values: a value of another kind keeps the one in force.
int ReadText(std::string& field, const nlohmann::json& root, const char* key) {
    const nlohmann::json* value = Present(root, key);
    if (value == nullptr) return 0;
    if (value->is_string()) {
        field = value->get<std::string>();
    } else if (value->is_boolean()) {
        // The consent flag is a text in stored copies and a boolean in answers; both mean the same.
        field = value->get<bool>() ? "true" : "false";
    } else {
        engine::Log::Warning(std::string("[REMOTECONFIG] ") + key + ": expected a text; its value is kept");
        return 1;
    }
    return 0;
}

// Unlike ReadText, this converts nothing: the text "true" is refused and counts as 1.
int ReadFlag(bool& field, const nlohmann::json& root, const char* key) {
    const nlohmann::json* value = Present(root, key);
    if (value == nullptr) return 0;
    if (!value->is_boolean()) {
        engine::Log::Warning(std::string("[REMOTECONFIG] ") + key + ": expected true or false; its value is kept");
        return 1;
    }
    field = value->get<bool>();
    return 0;
}

}  // namespace

engine::Result<int> KorvelRemoteJSONConfig::Apply(std::string_view text) {
    engine::Result<nlohmann::json> root = engine::TolerantJson::Parse(text);
    // Both failure returns must stay ahead of the readers, which write as they go and are not
    // rolled back.
    if (!root) return tl::unexpected(root.error());
    if (!root->is_object()) return engine::Fail("the remote configuration is not a JSON object");

    int refused = 0;
    // Without a game record, or when the record gives no type, game_config is passed over and adds
    // nothing to the count.
    if (const nlohmann::json* section = Present(*root, "game_config"); section && game_config) {
        if (!section->is_object()) {
            engine::Log::Warning("[REMOTECONFIG] game_config: expected an object; the game's values are kept");
            ++refused;
        } else if (const engine::TypeInfo* type = game_config->RemoteConfigType()) {
            IRemoteGameConfig* game = game_config;
            refused +=
                KorvelJsonSettings::FillInPlace(*type, game->RemoteConfigRecord(), *section, "game_config",
                                                [game](std::string_view key) { return game->CheckRemoteValue(key); });
        }
    }
    // Each reader stands alone, so a refusal does not stop the next. If ad_config is a list and
    // debug is a text, the result is 2 and the other keys still apply.
    refused += ReadSection(game_settings, *root, "game_settings");
    refused += ReadSection(internals, *root, "internals");
    refused += ReadSection(ad_config, *root, "ad_config");
    refused += ReadSection(ad_internals, *root, "ad_internals");
    refused += ReadList(ads_placements, *root, "ads_placements");
    refused += ReadSection(cross_promo, *root, "cross_promo");
    refused += ReadList(localization, *root, "localization");
    refused += ReadText(version, *root, "version");
    refused += ReadFlag(debug, *root, "debug");
    refused += ReadFlag(mediation_debugger, *root, "mediation_debugger");
    refused += ReadText(gdpr, *root, "gdpr");
    return refused;
}

}  // namespace vexa
