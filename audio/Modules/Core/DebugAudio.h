// The audio framework's log. Its messages are silent in the game; a sink (a debug console, a test) may read them.
// Callers put what they need into the message: the toolchain offers no caller location yet.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vexa {

class DebugAudio {
public:
    enum class Level { Log, Warning, Error, PriorityWarning };

    // Copied from the audio singleton's switches at its start; they gate only what the sink sees.
    static bool ShowLogs;
    static bool ShowWarnings;
    static bool ShowErrors;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogPriorityWarning(std::string_view message);
    static std::string FormatMessage(std::string_view message);

    using Sink = std::function<void(Level, std::string_view)>;
    static void SetSink(Sink sink);

    static void ResetForTests();
};

}  // namespace vexa
