/*
 * Holds a value whose kind always matches the variable's type. The constructor starts from the
 * kind's default, and Set changes the value only after Refusal returns an empty text, so the check
 * and its message cannot disagree.
 */
#include "engine/bt/Variable.h"

#include "engine/bt/VariableTypes.h"

namespace engine::bt {

ValueKind KindOf(const VariableValue& value) {
    // Works only while the variant's alternatives stand in ValueKind order.
    return static_cast<ValueKind>(value.index());
}

VariableValue DefaultOf(ValueKind kind) {
    switch (kind) {
        case ValueKind::Float:
            return 0.0f;
        case ValueKind::Int:
            return 0;
        case ValueKind::Bool:
            return false;
        case ValueKind::String:
            return std::string();
        case ValueKind::Vector3:
            return Vector3(0.0f);
        case ValueKind::LayerMask:
            return LayerMask{};
        case ValueKind::FloatList:
            return std::vector<float>();
        case ValueKind::Object:
            return Ref<Object>();
    }
    return 0.0f;
}

// Keeps the type's address, so the type must outlive the variable.
Variable::Variable(std::string name, const VariableType& type)
    : name_(std::move(name)), type_(&type), value_(DefaultOf(type.kind)) {}

Object* Variable::object() const {
    const auto* ref = std::get_if<Ref<Object>>(&value_);
    return ref != nullptr ? ref->Get() : nullptr;
}

std::string Variable::Refusal(const VariableValue& value) const {
    const ValueKind kind = KindOf(value);
    if (kind == type_->kind) {
        // Types without a predicate, enum types among them, take any value of their kind.
        if (kind != ValueKind::Object || !type_->accepts) return {};
        const Object* o = std::get<Ref<Object>>(value).Get();
        // Null passes before the predicate, which needs a real object.
        if (o == nullptr || type_->accepts(*o)) return {};
        return "the object " + o->name() + " is not a " + type_->name;
    }
    if (kind == ValueKind::Int && type_->kind == ValueKind::Float) return {};
    return "a " + VariableTypes::Get(kind).name + " value does not fit a " + type_->name + " variable";
}

bool Variable::Set(const VariableValue& value) {
    if (!Refusal(value).empty()) return false;
    // Stored as a float, so an int 2 set on a Float becomes 2.0f and the kind stays Float.
    if (KindOf(value) == ValueKind::Int && type_->kind == ValueKind::Float) {
        value_ = static_cast<float>(std::get<int>(value));
    } else {
        value_ = value;
    }
    return true;
}

}  // namespace engine::bt
