// Value traits of polymorphic inline values: std::unique_ptr/shared_ptr<Base> written as {"$type": "Kind", ...}.
// The tag must name a registered subtype of Base (or Base itself); text never chooses any other type. Readers of
// outside texts ignore the tag (TypeTags::Ignore) and make Base itself.
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/reflect/ValueTraits.h"

namespace engine {

class Object;

template <class B>
concept PolymorphicRecord = std::is_polymorphic_v<B> && !std::is_base_of_v<Object, B>;

namespace detail {
// `self` is the most derived object; `declared` the pointer's Base.
void WritePolymorphic(const void* self, std::type_index dynamicType, std::type_index declared, WriteContext& ctx);
// Makes the tagged subtype (or `declared` itself when tags are ignored) and reads it; returns it seen as `declared`
// (owned by the caller), or null on failure or when tags are ignored and `declared` cannot be made.
void* ReadPolymorphic(std::type_index declared, const nlohmann::json& in, ReadContext& ctx);
// A deep copy seen as `declared`, or null (logged) when the type cannot be made.
void* ClonePolymorphic(const void* self, std::type_index dynamicType, std::type_index declared);
void RemapPolymorphic(void* self, std::type_index dynamicType, const ReferenceMap& map);

template <class P, class B>
struct PolymorphicTraitsImpl : ValueTraitsBase<P> {
    static_assert(std::has_virtual_destructor_v<B>, "a polymorphic value's base needs a virtual destructor");
    static constexpr ValueKind kind = ValueKind::Polymorphic;

    static P Default() { return nullptr; }
    static bool IsDefault(const P& value) { return value == nullptr; }
    static void Write(const P& value, WriteContext& ctx) {
        if (value == nullptr) {
            ctx.out().Null();
            return;
        }
        const B& object = *value;
        WritePolymorphic(dynamic_cast<const void*>(&object), typeid(object), typeid(B), ctx);
    }
    static void Read(P& value, const nlohmann::json& in, ReadContext& ctx) {
        value = P(static_cast<B*>(ReadPolymorphic(typeid(B), in, ctx)));
    }
    static void Copy(P& dst, const P& src) {
        if (src == nullptr) {
            dst = nullptr;
            return;
        }
        const B& object = *src;
        dst = P(static_cast<B*>(ClonePolymorphic(dynamic_cast<const void*>(&object), typeid(object), typeid(B))));
    }
    static void Remap(P& value, const ReferenceMap& map) {
        if (value == nullptr) return;
        B& object = *value;
        RemapPolymorphic(dynamic_cast<void*>(&object), typeid(object), map);
    }
};
}  // namespace detail

template <PolymorphicRecord B>
struct ValueTraits<std::unique_ptr<B>> : detail::PolymorphicTraitsImpl<std::unique_ptr<B>, B> {};

// A clone gets its own copy: shared values are shared within one object, not between an object and its clone.
template <PolymorphicRecord B>
struct ValueTraits<std::shared_ptr<B>> : detail::PolymorphicTraitsImpl<std::shared_ptr<B>, B> {};

}  // namespace engine
