// A named, typed value that tasks bound to its name read and write: a tree's own variable, a global one, or the
// private value a task input holds when the tree file gives it a literal.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/bt/BtTypes.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::bt {

// In ValueKind order.
using VariableValue = std::variant<float, int, bool, std::string, Vector3, LayerMask, std::vector<float>, Ref<Object>>;

class Variable {
public:
    // Starts at the kind's default (0, false, empty, null).
    Variable(std::string name, const VariableType& type);

    const std::string& name() const { return name_; }
    const VariableType& type() const { return *type_; }
    const VariableValue& value() const { return value_; }
    Object* object() const;

    // Takes a value of the variable's kind (an int for a Float too, a null object for any object type); refuses,
    // returning false and keeping the value, one of another kind or an object the type does not hold.
    bool Set(const VariableValue& value);
    bool Set(Object* object) { return Set(VariableValue(Ref<Object>(object))); }

    // What Set refuses, in words, for messages; empty when it would take the value.
    std::string Refusal(const VariableValue& value) const;

private:
    std::string name_;
    const VariableType* type_;
    VariableValue value_;
};

// A value's kind.
ValueKind KindOf(const VariableValue& value);
// The kind's default value.
VariableValue DefaultOf(ValueKind kind);

}  // namespace engine::bt
