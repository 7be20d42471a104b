// Identity of an engine object as a map key: stays unique after the object is destroyed, so a new object at the
// same address never inherits an old entry.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace vexa {

struct ObjectKey {
    // 0 for none.
    static std::uint64_t Of(const engine::Object* object) {
        if (object == nullptr) return 0;
        const engine::ObjectHandle h = object->handle();
        return (static_cast<std::uint64_t>(h.slot) << 32) | h.generation;
    }
};

}  // namespace vexa
