// Walks the fields of a registered type: writes them in either form, reads them back, copies them to a clone and
// remaps a clone's references. `record` points at an instance of `type` itself.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/jsontext/JsonTokens.h"

namespace engine {

class TypeInfo;
class ReadContext;
class WriteContext;
class ReferenceMap;

class RecordSerializer {
public:
    // The member that names a polymorphic value's kind.
    static constexpr std::string_view kTypeTag = "$type";

    // `typeTag` non-empty writes {"$type": typeTag, ...} first.
    static void Write(const TypeInfo& type, const void* record, WriteContext& ctx, std::string_view typeTag = {});
    // Unknown members are passed by; absent members and nulls follow the context's options.
    static void Read(const TypeInfo& type, void* record, const nlohmann::json& in, ReadContext& ctx);
    // Every written, settable field; ignored and read-only ones are left as they are.
    // The same straight from the tokens, the record's '{' already taken. False (the text to be read again through
    // its document) on any problem, and on members out of name order or repeated, which only the document orders.
    static bool ReadTokens(const TypeInfo& type, void* record, JsonTokens& in, ReadContext& ctx);
    static void Copy(const TypeInfo& type, void* dst, const void* src);
    static void Remap(const TypeInfo& type, void* record, const ReferenceMap& map);
};

}  // namespace engine
