// Type-erased access to one field of a registered type; `owner` always points at the type that declared the field.
#pragma once

#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/jsontext/JsonTokens.h"
#include "engine/reflect/ValueKind.h"

namespace engine {

class ReadContext;
class WriteContext;
class ReferenceMap;

class FieldAccess {
public:
    virtual ~FieldAccess() = default;

    virtual ValueKind kind() const = 0;
    virtual std::type_index valueType() const = 0;
    // False for a property without a setter: it is written, never read.
    virtual bool settable() const = 0;

    // Writes `"name":value`; with `omitDefault` a value equal to its type default is left out. True if written.
    virtual bool Write(const void* owner, std::string_view quotedKey, bool omitDefault, WriteContext& ctx) const = 0;
    // `in` is never null: the record reader decides what absent members and nulls mean.
    virtual void Read(void* owner, const nlohmann::json& in, ReadContext& ctx) const = 0;
    // The same straight from the tokens, `first` (never null) already taken. False when the reader must give up and
    // read the text again through its document. By default the value is made as a small document for Read.
    virtual bool ReadTokens(void* owner, JsonTokens::Token first, JsonTokens& in, ReadContext& ctx) const;
    // Sets the type default (an absent member).
    virtual void Reset(void* owner) const = 0;
    virtual void Copy(void* dst, const void* src) const = 0;
    virtual void Remap(void* owner, const ReferenceMap& map) const = 0;
};

}  // namespace engine
