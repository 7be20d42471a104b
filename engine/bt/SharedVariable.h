// A task's typed handle on a variable: bound by the tree file to a tree or global variable of that name (so every
// task bound to the name sees one value), or holding a private value of its own.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/bt/Variable.h"
#include "engine/bt/VariableTypes.h"

namespace engine {
class Transform;
}

namespace engine::bt {

// How a C++ value type maps onto a variable: float, int, bool, std::string, Vector3, LayerMask,
// std::vector<float>, an enum (as its integer) or a pointer to an object type (held by Ref, so it reads null once
// the object is destroyed, and null when the object held is not a T).
template <class T>
struct VariableTraits;

template <class T, ValueKind K>
struct PlainVariableTraits {
    static const VariableType& Type() { return VariableTypes::Get(K); }
    static VariableValue ToValue(const T& v) { return v; }
    static T FromValue(const VariableValue& v) { return std::get<T>(v); }
};
template <>
struct VariableTraits<float> : PlainVariableTraits<float, ValueKind::Float> {};
template <>
struct VariableTraits<int> : PlainVariableTraits<int, ValueKind::Int> {};
template <>
struct VariableTraits<bool> : PlainVariableTraits<bool, ValueKind::Bool> {};
template <>
struct VariableTraits<std::string> : PlainVariableTraits<std::string, ValueKind::String> {};
template <>
struct VariableTraits<Vector3> : PlainVariableTraits<Vector3, ValueKind::Vector3> {};
template <>
struct VariableTraits<LayerMask> : PlainVariableTraits<LayerMask, ValueKind::LayerMask> {};
template <>
struct VariableTraits<std::vector<float>> : PlainVariableTraits<std::vector<float>, ValueKind::FloatList> {};

template <class X>
struct VariableTraits<X*> {
    static const VariableType& Type() { return VariableTypes::ForObject(typeid(X)); }
    static VariableValue ToValue(X* v) {
        if constexpr (std::is_base_of_v<Object, X>) {
            return Ref<Object>(static_cast<Object*>(v));
        } else {
            return Ref<Object>(dynamic_cast<Object*>(v));
        }
    }
    static X* FromValue(const VariableValue& v) {
        Object* o = std::get<Ref<Object>>(v).Get();
        if constexpr (std::is_same_v<X, Object>) {
            return o;
        } else {
            return dynamic_cast<X*>(o);
        }
    }
};

template <class E>
requires std::is_enum_v<E>
struct VariableTraits<E> {
    static const VariableType& Type() { return VariableTypes::ForEnum(typeid(E)); }
    static VariableValue ToValue(E v) { return static_cast<int>(v); }
    static E FromValue(const VariableValue& v) { return static_cast<E>(std::get<int>(v)); }
};

template <class T>
class SharedVariable {
public:
    SharedVariable() = default;
    // A private variable holding `value`; implicit, so a task gives an input its default as `SharedFloat speed
    // = 1.0f;`.
    SharedVariable(const T& value) { SetValue(value); }

    T Value() const { return variable_ ? VariableTraits<T>::FromValue(variable_->value()) : T{}; }
    // Written for every task bound to the same name.
    void SetValue(const T& value) {
        if (!variable_) variable_ = std::make_shared<Variable>(std::string(), Type());
        variable_->Set(VariableTraits<T>::ToValue(value));
    }

    // The bound variable's name; empty for a private value.
    const std::string& name() const {
        static const std::string none;
        return variable_ ? variable_->name() : none;
    }
    bool IsShared() const { return variable_ && !variable_->name().empty(); }

    static const VariableType& Type() { return VariableTraits<T>::Type(); }
    // The runtime binds the handle when it builds the tree.
    void Bind(std::shared_ptr<Variable> variable) { variable_ = std::move(variable); }

private:
    std::shared_ptr<Variable> variable_;
};

using SharedFloat = SharedVariable<float>;
using SharedInt = SharedVariable<int>;
using SharedBool = SharedVariable<bool>;
using SharedString = SharedVariable<std::string>;
using SharedVector3 = SharedVariable<Vector3>;
using SharedLayerMask = SharedVariable<LayerMask>;
using SharedFloatList = SharedVariable<std::vector<float>>;
using SharedObject = SharedVariable<Object*>;
using SharedTransform = SharedVariable<Transform*>;

}  // namespace engine::bt
