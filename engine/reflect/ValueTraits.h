// How one C++ value type is written, read, reset, copied and remapped: the extension point for value kinds.
// A module adds a kind by specialising engine::ValueTraits<T> (deriving from ValueTraitsBase<T> for the defaults)
// in a header its registering sources include. A specialisation provides:
//   static constexpr ValueKind kind;
//   static T Default();                                   // an absent member's value, and a new list element's
//   static bool IsDefault(const T&);                      // the stored form leaves such members out
//   static void Write(const T&, WriteContext&);           // one JSON value through ctx.out()
//   static void Read(T&, const nlohmann::json&, ReadContext&);  // never given null; errors through ctx.Fail
//   static void Copy(T& dst, const T& src);               // a clone's copy (deep for owned values)
//   static void Remap(T&, const ReferenceMap&);           // points references into a copied hierarchy at the clone
// and may provide, for values worth reading without a document (records, lists and maps):
//   static bool ReadTokens(T&, JsonTokens::Token first, JsonTokens&, ReadContext&);  // false: read it again
#pragma once

#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/jsontext/JsonTokens.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/ReferenceMap.h"
#include "engine/reflect/ValueKind.h"
#include "engine/reflect/WriteContext.h"

namespace engine {

template <class T, class Enable = void>
struct ValueTraits {
    static_assert(sizeof(T) == 0,
                  "No ValueTraits for this type: give it a static Reflect(engine::TypeBuilder<T>&) and register it, "
                  "or specialise engine::ValueTraits<T>");
};

template <class T>
struct ValueTraitsBase {
    static constexpr ValueKind kind = ValueKind::Custom;
    static T Default() { return T{}; }
    static bool IsDefault(const T& value) { return value == Default(); }
    static void Copy(T& dst, const T& src) { dst = src; }
    static void Remap(T&, const ReferenceMap&) {}
};

// A value kind with its own token reader.
template <class T>
concept ReadsTokens = requires(T& value, JsonTokens::Token first, JsonTokens& in, ReadContext& ctx) {
    ValueTraits<T>::ReadTokens(value, first, in, ctx);
};

namespace detail {

// One value straight from the tokens (`first` never null): through its own token reader where it has one, else
// made as a small document for its Read. False when the reader must give up.
template <class T>
bool ReadValueTokens(T& value, JsonTokens::Token first, JsonTokens& in, ReadContext& ctx) {
    if constexpr (ReadsTokens<T>) {
        return ValueTraits<T>::ReadTokens(value, first, in, ctx);
    } else {
        nlohmann::json document;
        if (!in.ReadValue(first, document)) return false;
        ValueTraits<T>::Read(value, document, ctx);
        return !ctx.failed();
    }
}

}  // namespace detail

}  // namespace engine
