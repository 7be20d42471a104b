// What a type's static Reflect(TypeBuilder<T>&) uses to describe itself: base, fields, properties and methods.
//   void Door::Reflect(engine::TypeBuilder<Door>& t) {
//       t.Field("_speed", &Door::_speed).Field("_hinge", &Door::_hinge);
//       t.Property("isOpen", &Door::isOpen);  // getter only: written, never read
//       t.Method("Open", &Door::Open);
//   }
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/reflect/AllValueTraits.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/MemberFieldAccess.h"
#include "engine/reflect/MethodBinding.h"
#include "engine/reflect/PropertyFieldAccess.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : type_(type) {}

    // The registered base whose fields and methods this type inherits. Direct subclasses of Component and
    // DataAsset have theirs without saying so; anything deeper must say.
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>() needs a base class of T");
        type_.baseType_ = typeid(B);
        type_.toBase_ = [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); };
        return *this;
    }

    // A data member of T (or of a base of T that is not registered itself).
    template <class V, class C>
    requires std::is_base_of_v<C, T> TypeBuilder& Field(std::string name, V C::*member,
                                                        FieldFlag flag = FieldFlag::Serialized) {
        type_.fields_.emplace_back(type_, std::move(name), flag, std::make_unique<MemberFieldAccess<T, C, V>>(member));
        return *this;
    }

    // A getter-only property: written, never read.
    template <class G>
    TypeBuilder& Property(std::string name, G getter) {
        using V = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        type_.fields_.emplace_back(type_, std::move(name), FieldFlag::ReadOnly,
                                   std::make_unique<PropertyFieldAccess<T, V, G, std::nullptr_t>>(getter, nullptr));
        return *this;
    }

    // A property with a getter and a setter (member functions, or callables taking the object first).
    template <class G, class S>
    TypeBuilder& Property(std::string name, G getter, S setter, FieldFlag flag = FieldFlag::Serialized) {
        using V = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        static_assert(std::is_invocable_v<S, T&, V>, "the setter must take the getter's value type");
        type_.fields_.emplace_back(type_, std::move(name), flag,
                                   std::make_unique<PropertyFieldAccess<T, V, G, S>>(getter, setter));
        return *this;
    }

    // A member function with no parameter or one, callable by name from content.
    template <class M>
    TypeBuilder& Method(std::string name, M method) {
        using Binder = detail::MethodBinder<T, M>;
        type_.methods_.emplace_back(type_, std::move(name), Binder::Kind(), Binder::ArgumentType(),
                                    Binder::Bind(method));
        return *this;
    }

    // For types the engine makes itself (a scene object's Transform): no factory, even if T could be made.
    TypeBuilder& NoFactory() {
        type_.newRecord_ = nullptr;
        type_.deleteRecord_ = nullptr;
        type_.newObject_ = nullptr;
        return *this;
    }

private:
    TypeInfo& type_;
};

}  // namespace engine
