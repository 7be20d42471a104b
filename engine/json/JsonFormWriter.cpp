/*
 * Turns a record or engine object into JSON text with the help of its TypeInfo. WriteObject looks
 * up the object's registered type and hands on to Write, where RecordSerializer fills a JsonWriter
 * through a WriteContext. Finish then gives either the text or the context's error.
 */
#include "engine/json/JsonFormWriter.h"

#include "engine/reflect/RecordSerializer.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

Result<std::string> JsonFormWriter::Write(const TypeInfo& type, const void* record, JsonForm form,
                                          IReferenceWriter* references, std::size_t reserve) {
    JsonWriter out;
    out.Reserve(reserve);
    WriteContext ctx(out, form, references);
    RecordSerializer::Write(type, record, ctx);
    return Finish(out, ctx);
}

Result<std::string> JsonFormWriter::WriteObject(const Object& object, JsonForm form, IReferenceWriter* references) {
    const TypeInfo* type = TypeRegistry::TypeOf(object);
    if (type == nullptr) {
        return Fail("cannot write '" + object.name() + "': its type " + TypeRegistry::DisplayName(typeid(object)) +
                    " is not registered");
    }
    return Write(*type, type->FromObject(object), form, references);
}

Result<std::string> JsonFormWriter::Finish(JsonWriter& out, const WriteContext& ctx) {
    // Asked before the text is taken, so a write that failed halfway gives its error and not a
    // cut-off document.
    if (ctx.failed()) return Fail(ctx.ErrorText());
    return out.Take();
}

}  // namespace engine
