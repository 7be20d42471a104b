// A component reference viewed through an interface, as content names it: a thin serialisable form over `Ref<I>`.
// The component is checked against the interface at run time (when set, and when read from content), since content
// can name any component.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

template <class I>
class InterfaceReference {
public:
    InterfaceReference() = default;
    explicit InterfaceReference(Component* component) { Set(component); }

    // A component that does not implement I leaves the reference empty; the result says whether it took.
    bool Set(Component* component) {
        I* target = dynamic_cast<I*>(component);
        _object = Ref<I>(target);
        return component == nullptr || target != nullptr;
    }

    // Null when unset or when the component has been destroyed.
    I* Value() const { return _object.Get(); }
    bool IsValid() const { return Value() != nullptr; }
    Component* component() const { return dynamic_cast<Component*>(Value()); }
    const Ref<I>& ref() const { return _object; }

    friend bool operator==(const InterfaceReference& a, const InterfaceReference& b) { return a._object == b._object; }

private:
    Ref<I> _object;
};

}  // namespace engine
