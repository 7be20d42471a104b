// The variable types tree files may name: the runtime's own (Float, Int, Bool, String, Vector3, LayerMask,
// FloatList, Object, Transform) and the object and enum types game code registers by name, as it registers
// components for reflection.
#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/bt/BtTypes.h"
#include "engine/core/Object.h"

namespace engine::bt {

class VariableTypes {
public:
    static const VariableType* Find(const std::string& name);
    static const VariableType& Get(ValueKind kind);  // the runtime's own type of a kind ("Object" for objects)

    // The type registered for a C++ object or enum type, or the kind's own type when none is.
    static const VariableType& ForObject(std::type_index type);
    static const VariableType& ForEnum(std::type_index type);

    // A variable type that holds objects of T (a class derived from Object, or an interface its objects implement).
    // A second registration of a name is refused with an error.
    template <class T>
    static void RegisterObjectType(const std::string& name) {
        Register(name, ValueKind::Object, typeid(T),
                 [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; });
    }
    // A variable type that holds an enum as its integer value.
    template <class E>
    static void RegisterEnumType(const std::string& name) {
        Register(name, ValueKind::Int, typeid(E), {});
    }

    // Whether an input of type `input` may be bound to a variable of type `variable`: the same type, or two object
    // types of which one is the plain Object (a read through the typed side gives null for a foreign object).
    static bool Compatible(const VariableType& input, const VariableType& variable);

private:
    static void Register(const std::string& name, ValueKind kind, std::type_index type,
                         std::function<bool(const Object&)> accepts);
};

}  // namespace engine::bt
