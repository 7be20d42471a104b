// Value traits of nested records: any class with a static Reflect(TypeBuilder<T>&) that is not an engine Object.
// A nested record is always written (it is never "null"); an absent one reads as a newly made record.
#pragma once

#include <type_traits>
#include <typeindex>

#include "engine/reflect/RecordSerializer.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/ValueTraits.h"

namespace engine {

class Object;
class TypeInfo;
template <class T>
class TypeBuilder;

// T must be complete where this is checked, while Object may stay forward declared.
template <class T>
concept ReflectedRecord = std::is_class_v<T> && !std::is_base_of_v<Object, T> && requires(TypeBuilder<T> & builder) {
    T::Reflect(builder);
};

namespace detail {
void FailUnregistered(SerializationContext& ctx, std::type_index type);

template <class T>
const TypeInfo* RecordTypeOf() {
    // Looked up on the first call and kept, null included: a type registered after that call still
    // counts as unregistered here.
    static const TypeInfo* const type = TypeRegistry::Find(typeid(T));
    return type;
}
}  // namespace detail

template <ReflectedRecord T>
struct ValueTraits<T> : ValueTraitsBase<T> {
    static constexpr ValueKind kind = ValueKind::Record;

    static bool IsDefault(const T&) { return false; }
    static void Write(const T& value, WriteContext& ctx) {
        if (const TypeInfo* type = detail::RecordTypeOf<T>()) {
            RecordSerializer::Write(*type, &value, ctx);
        } else {
            detail::FailUnregistered(ctx, typeid(T));
            // The member's key may already be out, so a value has to follow it to keep the JSON
            // well formed.
            ctx.out().Null();
        }
    }
    static void Read(T& value, const nlohmann::json& in, ReadContext& ctx) {
        const TypeInfo* type = detail::RecordTypeOf<T>();
        if (type == nullptr) {
            detail::FailUnregistered(ctx, typeid(T));
            return;
        }
        // Starting from T{} drops what the record held, so an explicit null under
        // ExplicitNulls::Keep leaves the constructor's value and not the old one. When appending,
        // the held record is filled in place.
        if (ctx.replacesCollections()) value = T{};
        RecordSerializer::Read(*type, &value, in, ctx);
    }
    static bool ReadTokens(T& value, JsonTokens::Token first, JsonTokens& in, ReadContext& ctx) {
        const TypeInfo* type = detail::RecordTypeOf<T>();
        // No error is recorded here: false sends the text back to be read through Read, which
        // records it.
        if (type == nullptr || first != JsonTokens::Token::begin_object) return false;
        if (ctx.replacesCollections()) value = T{};
        return RecordSerializer::ReadTokens(*type, &value, in, ctx);
    }
    static void Copy(T& dst, const T& src) {
        // With an unregistered T, dst is left as it was.
        if (const TypeInfo* type = detail::RecordTypeOf<T>()) RecordSerializer::Copy(*type, &dst, &src);
    }
    static void Remap(T& value, const ReferenceMap& map) {
        if (const TypeInfo* type = detail::RecordTypeOf<T>()) RecordSerializer::Remap(*type, &value, map);
    }
};

}  // namespace engine
