#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Slot = detail::ObjectSlot;

struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never handed out
    std::vector<std::uint32_t> free;
    int nextInstanceId = 1;
};

// Never destroyed: objects still alive at exit release their slots after other statics are gone.
SlotTable& Table() {
    static SlotTable* table = [] {
        auto* made = new SlotTable;
        detail::objectSlots = made->slots.data();
        detail::objectSlotCount = static_cast<std::uint32_t>(made->slots.size());
        return made;
    }();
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
        detail::objectSlots = t.slots.data();
        detail::objectSlotCount = static_cast<std::uint32_t>(t.slots.size());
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

void Object::Destroy(Object* object, float delay) {
    if (!IsAlive(object)) return;
    Engine::Instance().destroys().Request(object, delay);
}

void Object::DestroyNow() {
    Log::Warning("Destroy was asked for an object that is not a scene object or component; it is kept: " + name(),
                 this);
}

}  // namespace engine
