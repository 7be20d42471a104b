// The engine's log: levels, a level filter, messages written once per key, a listener hub and capture for tests.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

enum class LogType { Debug = 0, Warning = 1, Error = 2, Exception = 3 };

const char* LogTypeName(LogType type);

// Listener: (message, stack text, type). The stack text names the object context when there is one.
using LogListener = std::function<void(std::string_view message, std::string_view stack, LogType type)>;

class Log {
public:
    static void Debug(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Exception(const std::exception& e, const Object* context = nullptr);
    static void Exception(std::exception_ptr e, const Object* context = nullptr);
    static void Write(LogType type, std::string_view message, const Object* context = nullptr);

    // For faults a caller would otherwise report every frame: the first call for `key` (and for `context`, when
    // there is one, so each object says it once) writes the message, later ones are dropped, until the log is
    // reset. Returns whether this call was the first.
    static bool WarningOnce(std::string_view key, std::string_view message, const Object* context = nullptr);
    static bool ErrorOnce(std::string_view key, std::string_view message, const Object* context = nullptr);

    // Messages below the filter are dropped before they reach listeners or the console.
    static void SetFilter(LogType minimum);
    static LogType filter();

    // The console (stderr) echo; tests turn it off and listen instead.
    static void SetConsole(bool enabled);

    // Returns a key for RemoveListener.
    static int AddListener(LogListener listener);
    static void RemoveListener(int key);

    static void ResetForTests();
};

// Describes the exception inside an exception_ptr as "Type: what".
std::string DescribeException(std::exception_ptr e);

}  // namespace engine
