// The kinds of value a field can hold, for tools and loaders that need to know what a field is without its type.
#pragma once

namespace engine {

enum class ValueKind {
    Bool,
    Integer,
    Float,
    String,
    Enum,
    Vector,
    Color,
    Bounds,
    LayerMask,
    Optional,
    List,
    Map,
    Record,
    Polymorphic,
    Untyped,
    Reference,
    Custom,
};

// Plain values never name an object, so remapping a clone can pass them by.
constexpr bool CanHoldReferences(ValueKind kind) {
    switch (kind) {
        case ValueKind::Bool:
        case ValueKind::Integer:
        case ValueKind::Float:
        case ValueKind::String:
        case ValueKind::Enum:
        case ValueKind::Vector:
        case ValueKind::Color:
        case ValueKind::Bounds:
        case ValueKind::LayerMask:
        case ValueKind::Untyped:
            return false;
        default:
            return true;
    }
}

}  // namespace engine
