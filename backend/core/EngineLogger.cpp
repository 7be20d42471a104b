#include "backend/core/EngineLogger.h"

#include "engine/core/Log.h"

namespace vexa {

void EngineLogger::DebugFormat(std::string_view text) {
    engine::Log::Debug(text);
}

void EngineLogger::ErrorFormat(std::string_view text) {
    engine::Log::Error(text);
}

void EngineLogger::InfoFormat(std::string_view text) {
    engine::Log::Debug(text);
}

void EngineLogger::WarnFormat(std::string_view text) {
    engine::Log::Warning(text);
}

void EngineLogger::Info(std::string_view message, const engine::Object* context) {
    engine::Log::Debug(message, context);
}

void EngineLogger::Warning(std::string_view message, const engine::Object* context) {
    engine::Log::Warning(message, context);
}

void EngineLogger::Error(std::string_view message, const engine::Object* context) {
    engine::Log::Error(message, context);
}

}  // namespace vexa
