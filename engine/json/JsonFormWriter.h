// Writes a value in one of the two forms through the field descriptors; StoredJson and FullJson name the forms.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Result.h"
#include "engine/reflect/AllValueTraits.h"
#include "engine/reflect/WriteContext.h"

namespace engine {

class IReferenceWriter;
class TypeInfo;

class JsonFormWriter {
public:
    // Any value with ValueTraits (records, lists, maps...), or an engine object of a registered type.
    template <class T>
    static Result<std::string> Write(const T& value, JsonForm form, IReferenceWriter* references = nullptr) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return WriteObject(value, form, references);
        } else {
            JsonWriter out;
            WriteContext ctx(out, form, references);
            ValueTraits<T>::Write(value, ctx);
            return Finish(out, ctx);
        }
    }
    // `record` points at an instance of `type` (for objects: what type.FromObject gives). `reserve` is the length
    // the text is expected to reach (a record's last text), so a long one is not grown step by step.
    static Result<std::string> Write(const TypeInfo& type, const void* record, JsonForm form,
                                     IReferenceWriter* references = nullptr, std::size_t reserve = 0);
    static Result<std::string> WriteObject(const Object& object, JsonForm form, IReferenceWriter* references = nullptr);

private:
    static Result<std::string> Finish(JsonWriter& out, const WriteContext& ctx);
};

}  // namespace engine
