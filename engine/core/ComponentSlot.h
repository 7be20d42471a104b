// The one instance of a scene component that code reaches through its type (`T::Instance()`): held by reference,
// so it reads as null once the component is destroyed. The type says who takes it: the newest one (Replace) or the
// first one alive (Claim). Process objects, which no scene owns, are function-local statics with a ProcessReset.
#pragma once

#include "engine/core/Ref.h"

namespace engine {

template <class T>
class ComponentSlot {
public:
    T* Get() const { return ref_.Get(); }

    void Replace(T* component) { ref_ = Ref<T>(component); }
    // Taken only while no live component holds it; whether `component` holds it afterwards.
    bool Claim(T* component) {
        if (T* current = Get(); current != nullptr && current != component) return false;
        ref_ = Ref<T>(component);
        return true;
    }
    void Reset() { ref_.Reset(); }

private:
    Ref<T> ref_;
};

}  // namespace engine
