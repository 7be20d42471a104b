// A component reference viewed through an interface; the component is checked against the interface at run time
// (when set, and when read from content), since content can name any component.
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
        if (component != nullptr && dynamic_cast<I*>(component) == nullptr) {
            component_.Reset();
            return false;
        }
        component_ = Ref<Component>(component);
        return true;
    }

    // Null when unset or when the component has been destroyed.
    I* Value() const {
        Component* c = component_.Get();
        return c != nullptr ? dynamic_cast<I*>(c) : nullptr;
    }
    bool IsValid() const { return Value() != nullptr; }
    Component* component() const { return component_.Get(); }

    friend bool operator==(const InterfaceReference& a, const InterfaceReference& b) {
        return a.component() == b.component();
    }

private:
    Ref<Component> component_;
};

}  // namespace engine
