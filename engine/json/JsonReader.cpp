#include "engine/json/JsonReader.h"

#include <string>

#include "engine/json/JsonText.h"
#include "engine/reflect/RecordSerializer.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

bool JsonReader::Streamable(std::string_view text) {
    return !JsonText::NestsDeeperThanStrict(text, kMaxDepth) && text.find('\0') == std::string_view::npos;
}

Result<nlohmann::json> JsonReader::Parse(std::string_view text, JsonComments comments) {
    const bool deeper = comments == JsonComments::Refuse ? JsonText::NestsDeeperThanStrict(text, kMaxDepth)
                                                         : JsonText::NestsDeeperThan(text, kMaxDepth);
    if (deeper)
        return Fail("not valid JSON: lists and objects nested deeper than " + std::to_string(kMaxDepth) + " levels");
    // The parser takes a NUL byte for the end of the text and would pass over whatever follows it.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        return Fail("not valid JSON: a NUL byte at offset " + std::to_string(nul));
    try {
        return nlohmann::json::parse(text.begin(), text.end(), nullptr, true, comments == JsonComments::Ignore);
    } catch (const nlohmann::json::exception& e) {
        // Not only parse errors: a number too large for a double is an out-of-range error, and nothing the library
        // throws may get past this. Drop its "[json.exception.parse_error.101] " prefix; the rest says where and what.
        std::string message = e.what();
        if (auto end = message.find("] "); message.starts_with("[json.exception") && end != std::string::npos)
            message.erase(0, end + 2);
        return Fail("not valid JSON: " + message);
    }
}

Result<InstancePtr> JsonReader::Read(const TypeInfo& type, std::string_view text, const ReadOptions& options) {
    if (type.kind() != TypeKind::Record || !type.canCreate())
        return Fail("cannot make a '" + type.name() + "' to read into");
    if (Streamable(text)) {
        InstancePtr streamed = type.New();
        if (StreamingRecordReader::TryRead(type, streamed.get(), text, options)) return streamed;
    }
    // Read again from the document into a new record: its result and its errors are the reader's.
    InstancePtr record = type.New();
    if (auto r = ReadInto(type, record.get(), text, options); !r) return tl::unexpected(r.error());
    return record;
}

Result<void> JsonReader::ReadInto(const TypeInfo& type, void* record, std::string_view text,
                                  const ReadOptions& options) {
    Result<nlohmann::json> root = Parse(text);
    if (!root) return tl::unexpected(root.error());
    ReadContext ctx(options);
    ctx.ConsumeDocument();  // the parse is this read's own
    ReadFields(type, record, *root, ctx);
    if (ctx.failed()) return Fail(ctx.ErrorText());
    return {};
}

Result<InstancePtr> JsonReader::ReadDocument(const TypeInfo& type, const nlohmann::json& root,
                                             const ReadOptions& options) {
    if (type.kind() != TypeKind::Record || !type.canCreate())
        return Fail("cannot make a '" + type.name() + "' to read into");
    InstancePtr record = type.New();
    if (auto r = ReadDocumentInto(type, record.get(), root, options); !r) return tl::unexpected(r.error());
    return record;
}

Result<void> JsonReader::ReadDocumentInto(const TypeInfo& type, void* record, const nlohmann::json& root,
                                          const ReadOptions& options) {
    ReadContext ctx(options);
    ReadFields(type, record, root, ctx);
    if (ctx.failed()) return Fail(ctx.ErrorText());
    return {};
}

void JsonReader::ReadFields(const TypeInfo& type, void* record, const nlohmann::json& fields, ReadContext& ctx) {
    if (fields.is_null()) return;
    RecordSerializer::Read(type, record, fields, ctx);
}

void JsonReader::ReadObject(Object& object, const nlohmann::json& fields, ReadContext& ctx) {
    const TypeInfo* type = TypeRegistry::TypeOf(object);
    if (type == nullptr) {
        ctx.Fail("the type of '" + object.name() + "' (" + TypeRegistry::DisplayName(typeid(object)) +
                 ") is not registered");
        return;
    }
    ReadFields(*type, type->FromObject(object), fields, ctx);
}

}  // namespace engine
