#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never handed out
    std::vector<std::uint32_t> free;
    int nextInstanceId = 1;
};

// Never destroyed: objects still alive at exit release their slots after other statics are gone.
SlotTable& Table() {
    static SlotTable* table = new SlotTable;
    return *table;
}

}  // namespace

Object::Object() {
    SlotTable& t = Table();
    std::uint32_t slot;
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[slot].object = this;
    handle_ = ObjectHandle{slot, t.slots[slot].generation};
    instanceId_ = t.nextInstanceId++;
}

Object::~Object() {
    SlotTable& t = Table();
    Slot& s = t.slots[handle_.slot];
    if (s.object == this) {
        s.object = nullptr;
        // A reused slot gets a new generation, so old handles never resolve to the newcomer.
        if (++s.generation == 0) s.generation = 1;
        t.free.push_back(handle_.slot);
    }
}

Object* Object::Resolve(ObjectHandle handle) {
    if (handle.generation == 0) return nullptr;
    SlotTable& t = Table();
    if (handle.slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[handle.slot];
    return s.generation == handle.generation ? s.object : nullptr;
}

void Object::Destroy(Object* object, float delay) {
    if (!IsAlive(object)) return;
    Engine::Instance().destroys().Request(object, delay);
}

void Object::DestroyNow() {
    Log::Warning("Destroy was asked for an object that is not a scene object or component; it is kept: " + name(),
                 this);
}

}  // namespace engine
