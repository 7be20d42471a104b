/*
 * Forwards each message and its optional context object unchanged to the engine log at debug,
 * warning or error level, keeping no state.
 */
#include "framework/debug/DevLog.h"

#include "engine/core/Log.h"

namespace vexa {

void DevLog::D(std::string_view message, const engine::Object* context) {
    engine::Log::Debug(message, context);
}

void DevLog::Warn(std::string_view message, const engine::Object* context) {
    engine::Log::Warning(message, context);
}

void DevLog::Err(std::string_view message, const engine::Object* context) {
    engine::Log::Error(message, context);
}

}  // namespace vexa
