// The time service's answer: the current Unix time in seconds, -1 until read.
#pragma once

#include <cstdint>

#include "engine/reflect/Reflect.h"

namespace vexa {

struct KorvelServerTime {
    std::int64_t ts_int = -1;

    static void Reflect(engine::TypeBuilder<KorvelServerTime>& t);
};

}  // namespace vexa
