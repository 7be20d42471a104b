// Turns the game's exceptions into analytics events: each distinct one is listed once and the list goes out as
// exception events at most once every five seconds, when the next exception arrives after that.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "publishing/KorvelEngineException.h"

namespace vexa {

class KorvelDebug {
public:
    static constexpr const char* ExceptionEventName = "engine_exception";
    static constexpr std::size_t MaxRecordCharacters = 9000;
    static constexpr double BatchSeconds = 5.0;

    // The engine's log-listener form; only exception logs are taken.
    static void LogCallback(std::string_view condition, std::string_view stackTrace, engine::LogType type);
    // Listens to the engine's log while the SDK's component is enabled.
    static void Register();
    static void Unregister();

    static const std::vector<KorvelEngineException>& exceptionList();
    static void ResetForTests();

private:
    static void SendList();
};

}  // namespace vexa
