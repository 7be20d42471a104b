// The exception boundary of every hook, routine step, invoke and handler: log and go on.
#pragma once

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

template <class F>
void SafeCall(const Object* context, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e, context);
    } catch (...) {
        Log::Error(std::string("A non-standard exception escaped ") + what, context);
    }
}

}  // namespace engine
