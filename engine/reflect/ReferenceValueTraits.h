// Value traits of references: Ref<T> to a scene object, component or data asset (or an interface), and
// InterfaceReference<I>. Reading goes through the context's resolver; a clone's references are remapped.
#pragma once

#include <type_traits>

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/InterfaceReference.h"
#include "engine/reflect/ReferenceRequest.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/ValueTraits.h"

namespace engine {
namespace detail {

// False after recording an error; `target` may be null (the resolver said the text names nothing).
bool ResolveReference(const nlohmann::json& in, const ReferenceRequest& request, ReadContext& ctx, Object*& target);
void WriteReference(const Object& target, const ReferenceRequest& request, WriteContext& ctx);
void FailWrongTarget(const ReferenceRequest& request, const Object& target, ReadContext& ctx);

// Built once per T, with the kind given by the first call; later calls get that same request
// whatever kind they pass, so all users of one T must pass the same kind. The registry is asked
// only then, so T has to be registered before its first reference is read or written.
template <class T>
const ReferenceRequest& RequestFor(ReferenceKind kind) {
    static const ReferenceRequest request{kind, typeid(T), TypeRegistry::Find(typeid(T)),
                                          TypeRegistry::DisplayName(typeid(T))};
    return request;
}

template <class T>
Object* AsObject(T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return target;
    } else {
        // An interface need not derive from Object, so the object is found by a run-time cross
        // cast; it gives null for a null target or an implementer that is not an Object.
        return dynamic_cast<Object*>(target);
    }
}

}  // namespace detail

template <class T>
struct ValueTraits<Ref<T>> : ValueTraitsBase<Ref<T>> {
    static constexpr ValueKind kind = ValueKind::Reference;
    // DataAsset is tested before Object, so a type derived from both counts as an asset; what
    // derives from neither is taken for an interface.
    static constexpr ReferenceKind kReference = std::is_base_of_v<DataAsset, T> ? ReferenceKind::Asset
                                                : std::is_base_of_v<Object, T>  ? ReferenceKind::Object
                                                                                : ReferenceKind::Interface;

    static bool IsDefault(const Ref<T>& value) { return value.IsNull(); }
    static void Write(const Ref<T>& value, WriteContext& ctx) {
        Object* target = detail::AsObject(value.Get());
        if (target == nullptr) {
            ctx.out().Null();
        } else {
            detail::WriteReference(*target, detail::RequestFor<T>(kReference), ctx);
        }
    }
    static void Read(Ref<T>& value, const nlohmann::json& in, ReadContext& ctx) {
        const ReferenceRequest& request = detail::RequestFor<T>(kReference);
        Object* target = nullptr;
        // On failure the value keeps its old target. A null target is no failure: it passes on and
        // clears the reference.
        if (!detail::ResolveReference(in, request, ctx, target)) return;
        T* typed = target != nullptr ? dynamic_cast<T*>(target) : nullptr;
        if (target != nullptr && typed == nullptr) {
            detail::FailWrongTarget(request, *target, ctx);
            return;
        }
        value = Ref<T>(typed);
    }
    static void Remap(Ref<T>& value, const ReferenceMap& map) {
        // A null reference finds nothing, as the map has no null source, and a target outside the
        // copied hierarchy finds nothing either; both stay as they are.
        if (Object* clone = map.Find(detail::AsObject(value.Get()))) {
            if (T* typed = dynamic_cast<T*>(clone)) value = Ref<T>(typed);
        }
    }
};

template <class I>
struct ValueTraits<InterfaceReference<I>> : ValueTraitsBase<InterfaceReference<I>> {
    static constexpr ValueKind kind = ValueKind::Reference;
    using RefTraits = ValueTraits<Ref<I>>;

    static bool IsDefault(const InterfaceReference<I>& value) { return RefTraits::IsDefault(value.ref()); }
    static void Write(const InterfaceReference<I>& value, WriteContext& ctx) { RefTraits::Write(value.ref(), ctx); }
    // As a Ref<I>, but only a component will do: a data asset implementing I is refused.
    static void Read(InterfaceReference<I>& value, const nlohmann::json& in, ReadContext& ctx) {
        const ReferenceRequest& request = detail::RequestFor<I>(ReferenceKind::Interface);
        Object* target = nullptr;
        if (!detail::ResolveReference(in, request, ctx, target)) return;
        auto* component = dynamic_cast<Component*>(target);
        // A false result from Set is reported as a wrong target, just like an object that is no
        // component at all.
        if (target != nullptr && (component == nullptr || !value.Set(component))) {
            detail::FailWrongTarget(request, *target, ctx);
            return;
        }
        // component is null here only when the target is null; the call passes that null on.
        value.Set(component);
    }
    static void Remap(InterfaceReference<I>& value, const ReferenceMap& map) {
        // The clone is of use only as a Component; with none found the reference stays.
        if (auto* clone = dynamic_cast<Component*>(map.Find(value.component()))) value.Set(clone);
    }
};

}  // namespace engine
