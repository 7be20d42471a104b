/*
 * Writes and reads plain records as JSON objects, on top of JsonFormWriter and JsonReader. Reading
 * parses the text, refuses a top that is not an object, and only then makes and fills a record
 * under the shared Options().
 */
#include "engine/json/PlainJson.h"

#include "engine/json/JsonFormWriter.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// Words for ParseObject's error. An object would fall to the default and be called a number, so
// the caller rules it out first.
std::string Describe(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::boolean:
            return "true or false";
        default:
            return "a number";
    }
}

}  // namespace

Result<std::string> PlainJson::ToJson(const TypeInfo& type, const void* record) {
    if (type.kind() != TypeKind::Record) return Fail("'" + type.name() + "' is not a plain record");
    return JsonFormWriter::Write(type, record, JsonForm::Full);
}

Result<InstancePtr> PlainJson::FromJson(const TypeInfo& type, std::string_view text) {
    Result<nlohmann::json> root = ParseObject(text);
    if (!root) return tl::unexpected(root.error());
    return JsonReader::ReadDocument(type, *root, Options());
}

ReadOptions PlainJson::Options() {
    ReadOptions o = ReadOptions::Populate(Collections::Replace);
    o.typeTags = TypeTags::Ignore;
    return o;
}

Result<nlohmann::json> PlainJson::ParseObject(std::string_view text) {
    Result<nlohmann::json> root = JsonReader::Parse(text);
    // A failed parse passes through with its own message. A top-level null is refused here, since
    // ReadDocument would accept it and return an untouched new record.
    if (root && !root->is_object()) return Fail("expected an object at the top, not " + Describe(*root));
    return root;
}

const nlohmann::json* PlainJson::WrappedList(const nlohmann::json& root) {
    if (!root.is_object()) return nullptr;
    auto it = root.find(kArrayMember);
    // Points into `root`, which must outlive the result. A member that is present but null still
    // gives a pointer, so callers can tell it from an absent one.
    return it == root.end() ? nullptr : &*it;
}

tl::unexpected<Error> PlainJson::FailUnregistered(std::type_index type) {
    return Fail("the record type " + TypeRegistry::DisplayName(type) + " is not registered");
}

}  // namespace engine
