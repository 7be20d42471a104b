// Field access through a getter and an optional setter (member functions or callables taking the object).
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/reflect/FieldAccess.h"
#include "engine/reflect/ValueTraits.h"

namespace engine {

// S is std::nullptr_t for a read-only property.
template <class T, class V, class G, class S>
class PropertyFieldAccess final : public FieldAccess {
public:
    PropertyFieldAccess(G getter, S setter) : getter_(getter), setter_(setter) {}

    ValueKind kind() const override { return ValueTraits<V>::kind; }
    std::type_index valueType() const override { return typeid(V); }
    bool settable() const override { return !std::is_same_v<S, std::nullptr_t>; }

    bool Write(const void* owner, std::string_view quotedKey, bool omitDefault, WriteContext& ctx) const override {
        // A getter may return by value or by reference: binding to const V& keeps a returned
        // temporary alive to the end of this call and copies nothing when a reference comes back.
        const V& value = std::invoke(getter_, *static_cast<const T*>(owner));
        // Leaves before the key is written, so an omitted property leaves no trace in the output.
        if (omitDefault && ValueTraits<V>::IsDefault(value)) return false;
        ctx.out().QuotedKey(quotedKey);
        ValueTraits<V>::Write(value, ctx);
        return true;
    }
    void Read(void* owner, const nlohmann::json& in, ReadContext& ctx) const override {
        if constexpr (!std::is_same_v<S, std::nullptr_t>) {
            T& self = *static_cast<T*>(owner);
            V value = ValueTraits<V>::Default();
            // There is no stored member to read into, so a local value is filled and handed to the
            // setter. When appending it starts from the current value: with {1, 2} held and [3]
            // read, the setter gets {1, 2, 3}; when replacing it gets {3}.
            if (!ctx.replacesCollections()) ValueTraits<V>::Copy(value, std::invoke(getter_, std::as_const(self)));
            ValueTraits<V>::Read(value, in, ctx);
            std::invoke(setter_, self, std::move(value));
        }
    }
    void Reset(void* owner) const override {
        if constexpr (!std::is_same_v<S, std::nullptr_t>) {
            std::invoke(setter_, *static_cast<T*>(owner), ValueTraits<V>::Default());
        }
    }
    void Copy(void* dst, const void* src) const override {
        if constexpr (!std::is_same_v<S, std::nullptr_t>) {
            V value = ValueTraits<V>::Default();
            // Copied through the traits rather than by assignment, so that move-only values such
            // as std::unique_ptr work too and dst gets an object of its own.
            ValueTraits<V>::Copy(value, std::invoke(getter_, *static_cast<const T*>(src)));
            std::invoke(setter_, *static_cast<T*>(dst), std::move(value));
        }
    }
    void Remap(void* owner, const ReferenceMap& map) const override {
        if constexpr (!std::is_same_v<S, std::nullptr_t> && CanHoldReferences(ValueTraits<V>::kind)) {
            T& self = *static_cast<T*>(owner);
            V value = ValueTraits<V>::Default();
            // The getter is called on a const object, so a copy is remapped and set back.
            ValueTraits<V>::Copy(value, std::invoke(getter_, std::as_const(self)));
            ValueTraits<V>::Remap(value, map);
            std::invoke(setter_, self, std::move(value));
        }
    }

private:
    G getter_;
    S setter_;
};

}  // namespace engine
