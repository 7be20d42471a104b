// A reference to an Object that survives across frames and reads as null once the object is destroyed. Through an
// interface it follows the object behind it; a target that is not an Object reads as null, since its end is not seen.
#pragma once

#include <compare>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    Ref(T& target) { Assign(&target); }
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other) { Assign(other.Get()); }

    // Null when never set or when the object has been destroyed.
    T* Get() const { return Object::Resolve(handle_) != nullptr ? pointer_ : nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }

    // Same object (two nulls are equal, whatever they once named).
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    ObjectHandle handle() const { return handle_; }
    void Reset() {
        handle_ = {};
        pointer_ = nullptr;
    }

private:
    void Assign(T* target) {
        pointer_ = target;
        if (target == nullptr) {
            handle_ = {};
            return;
        }
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        handle_ = object != nullptr ? object->handle() : ObjectHandle{};
        if (object == nullptr) pointer_ = nullptr;
    }

    T& Checked() const {
        T* p = Get();
        if (p == nullptr) {
            throw MissingReferenceError(std::string("The object of type ") + typeid(T).name() +
                                        " has been destroyed or was never assigned, but is still accessed.");
        }
        return *p;
    }

    ObjectHandle handle_;
    T* pointer_ = nullptr;
};

}  // namespace engine
