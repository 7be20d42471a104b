// One exception of the game as the exception event carries it: the active scene, the message and the stack trace.
#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace vexa {

struct KorvelEngineException {
    std::string scene;
    std::string exception;
    std::string stackTrace;

    bool operator==(const KorvelEngineException&) const = default;

    // The context's keys in this order.
    static void Reflect(engine::TypeBuilder<KorvelEngineException>& t);
};

}  // namespace vexa
