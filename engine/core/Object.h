// Base of everything a scene or the content holds; liveness is tracked through generation-checked slots so that a
// Ref reads null once its object is gone.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ObjectHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 never names a live object
};

class Object;

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
// Where the slot table (Object.cpp) keeps its slots now: every Ref read resolves through it, so it is read inline.
inline const ObjectSlot* objectSlots = nullptr;
inline std::uint32_t objectSlotCount = 0;
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }
    ObjectHandle handle() const { return handle_; }

    // Deferred: the object stays usable to the end of the frame (or until `delay` seconds of scaled time have
    // passed), then its disable and destroy hooks run and every Ref to it reads null.
    static void Destroy(Object* object, float delay = 0.0f);
    bool destroyRequested() const { return destroyRequested_; }

    // The live object behind a handle, or null.
    static Object* Resolve(ObjectHandle handle) {
        if (handle.generation == 0 || handle.slot >= detail::objectSlotCount) return nullptr;
        const detail::ObjectSlot& s = detail::objectSlots[handle.slot];
        return s.generation == handle.generation ? s.object : nullptr;
    }

protected:
    // Runs the destruction of this kind of object at the end-of-frame destroy point.
    virtual void DestroyNow();
    friend class Engine;
    friend class DestroyQueue;

private:
    std::string name_;
    int instanceId_ = 0;
    ObjectHandle handle_;
    bool destroyRequested_ = false;
};

// True when the pointer names a live object (not null, not yet freed). Only for pointers that cannot dangle (held
// within one call); keep a Ref or a handle for anything that may be freed meanwhile.
inline bool IsAlive(const Object* object) {
    return object != nullptr && Object::Resolve(object->handle()) == object;
}

}  // namespace engine
