/*
 * Passes each message through Write, which applies the filter, echoes to stderr and then calls the
 * listeners. The once-only calls first consult a set of spent keys, and exceptions are turned into
 * text before they are written. All of it shares one LogState, built on first use and held without
 * a lock, so calls from different threads must not overlap.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <typeinfo>
#include <utility>

#include "engine/core/Object.h"

namespace engine {
namespace {

struct LogState {
    LogType filter = LogType::Debug;
    bool console = true;
    int nextKey = 1;
    std::map<int, LogListener> listeners;
    int depth = 0;                               // a listener that logs must not recurse forever
    std::set<std::pair<std::string, int>> once;  // (key, instance id of the context or 0)
};

LogState& State() {
    static LogState state;
    return state;
}

// Instance ids start at 1, so 0 is free to mean no context. The emplace both checks and marks the
// pair: it reports true only when the pair was new.
bool FirstTime(std::string_view key, const Object* context) {
    return State().once.emplace(std::string(key), context != nullptr ? context->GetInstanceID() : 0).second;
}

std::string Demangle(const char* name) {
    int status = 0;
    // The demangler returns malloc'd memory, hence free as the deleter. When it fails, the raw
    // name is used.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Debug:
            return "Debug";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
    }
    return "?";
}

void Log::Write(LogType type, std::string_view message, const Object* context) {
    LogState& s = State();
    // Levels compare by enum value: a Warning filter (1) drops Debug (0) and keeps the other
    // three.
    if (static_cast<int>(type) < static_cast<int>(s.filter)) return;
    std::string stack;
    if (context != nullptr) stack = "context: " + context->name();
    if (s.console) {
        // A string_view need not end in a null, so its length is passed along. substr(9) cuts the
        // 9 characters of "context: ", and the echo reads "[Error] message (name)".
        std::fprintf(stderr, "[%s] %.*s%s%s\n", LogTypeName(type), static_cast<int>(message.size()), message.data(),
                     stack.empty() ? "" : " (", stack.empty() ? "" : (stack.substr(9) + ")").c_str());
    }
    // A message logged by a listener re-enters Write. Depths 0, 1 and 2 reach the listeners; one
    // nested deeper gets no further than the console.
    if (s.depth > 2) return;
    ++s.depth;
    // Copy: a listener may remove itself.
    auto listeners = s.listeners;
    // Listeners added or removed during this loop affect later messages; one removed here may
    // still receive this one.
    for (auto& [key, fn] : listeners) {
        try {
            fn(message, stack, type);
        } catch (...) {
            // A failing listener must not take the log down with it.
        }
    }
    --s.depth;
}

void Log::Debug(std::string_view message, const Object* context) {
    Write(LogType::Debug, message, context);
}
void Log::Warning(std::string_view message, const Object* context) {
    Write(LogType::Warning, message, context);
}
void Log::Error(std::string_view message, const Object* context) {
    Write(LogType::Error, message, context);
}

bool Log::WarningOnce(std::string_view key, std::string_view message, const Object* context) {
    // WarningOnce and ErrorOnce share their keys, and a key is spent even if the filter then drops
    // the message.
    if (!FirstTime(key, context)) return false;
    Write(LogType::Warning, message, context);
    return true;
}

bool Log::ErrorOnce(std::string_view key, std::string_view message, const Object* context) {
    if (!FirstTime(key, context)) return false;
    Write(LogType::Error, message, context);
    return true;
}

void Log::Exception(const std::exception& e, const Object* context) {
    // typeid sees through the reference to the dynamic type, so a derived exception is reported
    // under its own name.
    Write(LogType::Exception, Demangle(typeid(e).name()) + ": " + e.what(), context);
}

void Log::Exception(std::exception_ptr e, const Object* context) {
    Write(LogType::Exception, DescribeException(e), context);
}

std::string DescribeException(std::exception_ptr e) {
    if (!e) return "no exception";
    try {
        // The content of an exception_ptr can be reached only by throwing it again.
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return Demangle(typeid(ex).name()) + ": " + ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

void Log::SetFilter(LogType minimum) {
    State().filter = minimum;
}
LogType Log::filter() {
    return State().filter;
}
void Log::SetConsole(bool enabled) {
    State().console = enabled;
}

int Log::AddListener(LogListener listener) {
    LogState& s = State();
    int key = s.nextKey++;
    s.listeners.emplace(key, std::move(listener));
    return key;
}

void Log::RemoveListener(int key) {
    State().listeners.erase(key);
}

void Log::ResetForTests() {
    LogState& s = State();
    s.filter = LogType::Debug;
    // nextKey carries on, so a key handed out before the reset cannot remove a listener added
    // after it. The console switch is kept as well.
    s.listeners.clear();
    s.depth = 0;
    s.once.clear();
}

}  // namespace engine
