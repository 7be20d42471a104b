/*
 * Routes each message through one gate, Send, which passes it to the sink only if that level's
 * switch is on and a sink is set.
 */
#include "audio/Modules/Core/DebugAudio.h"

#include "engine/core/ProcessState.h"

namespace vexa {
namespace {

DebugAudio::Sink& CurrentSink() {
    // A function-local static is built on first use, so code running during static initialization
    // can already reach it.
    static DebugAudio::Sink sink;
    return sink;
}

void Send(DebugAudio::Level level, bool shown, std::string_view message) {
    if (shown && CurrentSink()) CurrentSink()(level, message);
}

const engine::ProcessReset reset{[] { DebugAudio::ResetForTests(); }};

}  // namespace

bool DebugAudio::ShowLogs = true;
bool DebugAudio::ShowWarnings = true;
bool DebugAudio::ShowErrors = true;

void DebugAudio::Log(std::string_view message) {
    Send(Level::Log, ShowLogs, message);
}

void DebugAudio::LogWarning(std::string_view message) {
    Send(Level::Warning, ShowWarnings, message);
}

void DebugAudio::LogError(std::string_view message) {
    Send(Level::Error, ShowErrors, message);
}

void DebugAudio::LogPriorityWarning(std::string_view message) {
    // Shares the ShowWarnings switch, so turning warnings off hides priority warnings too; only
    // the level passed to the sink differs.
    Send(Level::PriorityWarning, ShowWarnings, message);
}

std::string DebugAudio::FormatMessage(std::string_view message) {
    return std::string(message);
}

void DebugAudio::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void DebugAudio::ResetForTests() {
    ShowLogs = ShowWarnings = ShowErrors = true;
    CurrentSink() = nullptr;
}

}  // namespace vexa
