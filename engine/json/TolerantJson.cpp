/*
 * Parses a private copy of the text, with trailing commas blanked and comments ignored, then hands
 * the document to JsonReader with the tolerant options. A parse failure returns before any record
 * is read, so ReadInto then leaves the caller's record as it was.
 */
#include "engine/json/TolerantJson.h"

#include <string>

#include "engine/json/JsonText.h"

namespace engine {

Result<nlohmann::json> TolerantJson::Parse(std::string_view text) {
    // The parser takes comments but not trailing commas.
    std::string prepared(text);
    JsonText::BlankTrailingCommas(prepared);
    return JsonReader::Parse(prepared, JsonComments::Ignore);
}

Result<InstancePtr> TolerantJson::Read(const TypeInfo& type, std::string_view text) {
    Result<nlohmann::json> root = Parse(text);
    if (!root) return tl::unexpected(root.error());
    return JsonReader::ReadDocument(type, *root, ReadOptions::Tolerant());
}

Result<void> TolerantJson::ReadInto(const TypeInfo& type, std::string_view text, void* record) {
    Result<nlohmann::json> root = Parse(text);
    if (!root) return tl::unexpected(root.error());
    return JsonReader::ReadDocumentInto(type, record, *root, ReadOptions::Tolerant());
}

}  // namespace engine
