#include "game/flow/game/KorvelLogger.h"

#include "publishing/KorvelDebug.h"

namespace vexa {

namespace {

// The engine keeps no call stack; the report names where it came from.
constexpr const char* kStackText = "backend kit";

}  // namespace

void KorvelLogger::ErrorFormat(std::string_view text) {
    EngineLogger::ErrorFormat(text);
    KorvelDebug::LogCallback(text, kStackText, engine::LogType::Exception);
}

void KorvelLogger::Error(std::string_view message, const engine::Object* context) {
    EngineLogger::Error(message, context);
    KorvelDebug::LogCallback(message, kStackText, engine::LogType::Exception);
}

}  // namespace vexa
