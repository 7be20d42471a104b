#include "game/flow/game/KorvelLogger.h"

#include "engine/core/Log.h"
#include "publishing/KorvelDebug.h"

namespace vexa {

namespace {

// The engine keeps no call stack; the report names where it came from.
constexpr const char* kStackText = "backend kit";

}  // namespace

void KorvelLogger::DebugFormat(std::string_view text) {
    engine::Log::Debug(text);
}

void KorvelLogger::ErrorFormat(std::string_view text) {
    engine::Log::Error(text);
    KorvelDebug::LogCallback(text, kStackText, engine::LogType::Exception);
}

void KorvelLogger::InfoFormat(std::string_view text) {
    engine::Log::Debug(text);
}

void KorvelLogger::WarnFormat(std::string_view text) {
    engine::Log::Warning(text);
}

void KorvelLogger::Info(std::string_view message, const engine::Object* context) {
    engine::Log::Debug(message, context);
}

void KorvelLogger::Warning(std::string_view message, const engine::Object* context) {
    engine::Log::Warning(message, context);
}

void KorvelLogger::Error(std::string_view message, const engine::Object* context) {
    engine::Log::Error(message, context);
    KorvelDebug::LogCallback(message, kStackText, engine::LogType::Exception);
}

}  // namespace vexa
