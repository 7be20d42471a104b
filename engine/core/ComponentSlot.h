// The one way code reaches the scene component of which at most one lives (`static T* Instance()`): held by
// reference, so it reads as null once the component is destroyed. The type says who takes it: the newest one
// (Replace) or the first one alive (Claim, which refuses a second while the first lives). Process-wide services are
// reached another way (`static T& Instance()`, see the README's Developing section).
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
    // From the holder's OnDestroy, so that the other components torn down in the same pass already read null.
    void Release(const T* component) {
        if (Get() == component) ref_.Reset();
    }
    void Reset() { ref_.Reset(); }

private:
    Ref<T> ref_;
};

}  // namespace engine
