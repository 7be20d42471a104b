// Turns a member function with no parameter or one into a MethodInfo invoker: the parameter type decides the
// argument kind (float, int, string, bool, an object or an asset by pointer, reference or Ref).
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/reflect/MethodInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace detail {

// Picks the class and parameter list out of a member function pointer's type. The return type R is
// matched but not kept, and a method's result is dropped when it is invoked.
template <class M>
struct MemberFunctionTraits {
    // Depends on M so that it fires only when this template is instantiated, not whenever the
    // header is included.
    static_assert(sizeof(M) == 0, "Method() takes a member function pointer");
};
template <class C, class R, class... A>
struct MemberFunctionTraits<R (C::*)(A...)> {
    using Class = C;
    using Args = std::tuple<A...>;
};
// const and noexcept are part of a member function pointer's type, so each combination needs a
// specialisation; these inherit the aliases of the plain form.
template <class C, class R, class... A>
struct MemberFunctionTraits<R (C::*)(A...) const> : MemberFunctionTraits<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct MemberFunctionTraits<R (C::*)(A...) noexcept> : MemberFunctionTraits<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct MemberFunctionTraits<R (C::*)(A...) const noexcept> : MemberFunctionTraits<R (C::*)(A...)> {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

// The object type a pointer, reference or Ref parameter names, or void.
template <class P>
struct ObjectTarget {
    using Type = void;
};
// Pointers also accept polymorphic classes outside Object, such as interfaces, because
// WithArgument finds the target with dynamic_cast. U must be a complete type here.
template <class U>
requires(std::is_class_v<U> &&
         (std::is_base_of_v<Object, std::remove_cv_t<U>> || std::is_polymorphic_v<U>)) struct ObjectTarget<U*> {
    using Type = std::remove_cv_t<U>;
};
// Matches Object types only, so const std::string& keeps the void target and is treated as a
// string.
template <class U>
requires std::is_base_of_v<Object, std::remove_cv_t<U>>
struct ObjectTarget<U&> {
    using Type = std::remove_cv_t<U>;
};
template <class U>
struct ObjectTarget<Ref<U>> {
    using Type = U;
};
// ParameterKind passes P with its reference intact, so a Ref taken by const reference needs its
// own match beside the one by value.
template <class U>
struct ObjectTarget<const Ref<U>&> {
    using Type = U;
};

template <class P>
constexpr ArgumentKind ParameterKind() {
    using D = std::remove_cvref_t<P>;
    using Target = typename ObjectTarget<P>::Type;
    if constexpr (!std::is_void_v<Target>) {
        // An interface target gives Object, even if assets implement it, because it does not
        // derive from DataAsset.
        return std::is_base_of_v<DataAsset, Target> ? ArgumentKind::Asset : ArgumentKind::Object;
    } else if constexpr (std::is_same_v<D, bool>) {
        // Tested before the integral case, because std::is_integral_v<bool> is true and a bool
        // would otherwise be taken for an Int.
        return ArgumentKind::Bool;
    } else if constexpr (std::is_floating_point_v<D>) {
        return ArgumentKind::Float;
    } else if constexpr (std::is_integral_v<D>) {
        return ArgumentKind::Int;
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        return ArgumentKind::String;
    } else {
        static_assert(sizeof(P) == 0, "A method's parameter is a float, int, string, bool, object or asset");
    }
}

// Calls `call` with the argument converted to P; MethodInfo has checked the kind already.
template <class P, class F>
Result<void> WithArgument(const MethodArgument& argument, F&& call) {
    constexpr ArgumentKind kind = ParameterKind<P>();
    using D = std::remove_cvref_t<P>;
    if constexpr (kind == ArgumentKind::Object || kind == ArgumentKind::Asset) {
        using Target = typename ObjectTarget<P>::Type;
        // std::get throws if the variant holds another alternative, so this relies on the kind
        // check in MethodInfo::Invoke.
        Object* object = kind == ArgumentKind::Asset ? std::get<AssetArgument>(argument).value.Get()
                                                     : std::get<ObjectArgument>(argument).value.Get();
        Target* target = object != nullptr ? dynamic_cast<Target*>(object) : nullptr;
        if (object != nullptr && target == nullptr) {
            return Fail("takes a " + TypeRegistry::DisplayName(typeid(Target)) + "; got '" + object->name() + "', a " +
                        TypeRegistry::DisplayName(typeid(*object)));
        }
        // A plain reference needs an object, so having none is an error; a pointer or Ref accepts
        // none and arrives null or empty. The IsRef test keeps const Ref<U>&, itself a reference
        // type, out of the first branch.
        if constexpr (std::is_reference_v<P> && !IsRef<D>::value) {
            if (target == nullptr) return Fail("needs a " + TypeRegistry::DisplayName(typeid(Target)) + "; got none");
            call(*target);
        } else if constexpr (IsRef<D>::value) {
            call(Ref<Target>(target));
        } else {
            call(target);
        }
    } else if constexpr (kind == ArgumentKind::Bool) {
        call(std::get<bool>(argument));
    } else if constexpr (kind == ArgumentKind::Float) {
        call(static_cast<D>(std::get<float>(argument)));
    } else if constexpr (kind == ArgumentKind::Int) {
        call(static_cast<D>(std::get<int>(argument)));
    } else {
        // A std::string_view parameter views the string inside `argument`, so it is valid only
        // while that argument lives.
        call(std::get<std::string>(argument));
    }
    return {};
}

// T is the registered type, and M may point to a member of one of its bases. Kind, ArgumentType
// and Bind read the same parameter list, so what MethodInfo checks agrees with what the invoker
// takes out.
template <class T, class M>
struct MethodBinder {
    using Args = typename MemberFunctionTraits<M>::Args;
    static_assert(std::tuple_size_v<Args> <= 1, "An invokable method has no parameter or one");

    static ArgumentKind Kind() {
        if constexpr (std::tuple_size_v<Args> == 0) {
            return ArgumentKind::None;
        } else {
            return ParameterKind<std::tuple_element_t<0, Args>>();
        }
    }
    static std::type_index ArgumentType() {
        if constexpr (std::tuple_size_v<Args> == 1) {
            using Target = typename ObjectTarget<std::tuple_element_t<0, Args>>::Type;
            // Float, int, string and bool parameters have a void Target, so they give typeid(void)
            // too.
            return typeid(Target);
        } else {
            return typeid(void);
        }
    }
    static MethodInfo::Invoker Bind(M method) {
        return [method](void* self, const MethodArgument& argument) -> Result<void> {
            // `self` carries no type, so it must be the address of the T itself; the address of
            // one of its bases can differ.
            T& object = *static_cast<T*>(self);
            if constexpr (std::tuple_size_v<Args> == 0) {
                (object.*method)();
                return {};
            } else {
                using P = std::tuple_element_t<0, Args>;
                return WithArgument<P>(argument,
                                       [&](auto&& value) { (object.*method)(std::forward<decltype(value)>(value)); });
            }
        };
    }
};

}  // namespace detail
}  // namespace engine
