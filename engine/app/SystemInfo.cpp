/*
 * Answers device queries from one static record that starts with defaults. System memory and the
 * device id are filled in on first request and then served from the record, while the graphics
 * values are there from the start. A setter overwrites the record, so a memory size set before the
 * first query means /proc/meminfo is not read.
 */
#include "engine/app/SystemInfo.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Saturating.h"
#include "engine/prefs/DeviceId.h"

namespace engine {
namespace {

struct SystemInfoState {
    std::optional<int> systemMemory;  // empty until read or set
    int graphicsMemory = SystemInfo::kDefaultGraphicsMemoryMB;
    std::string graphicsDeviceName{SystemInfo::kDefaultGraphicsDeviceName};
    std::string deviceId;  // empty until read
};

SystemInfoState& State() {
    static SystemInfoState s;
    return s;
}

const engine::ProcessReset reset{[] { SystemInfo::ResetForTests(); }};

int ReadSystemMemory() {
    std::ifstream file("/proc/meminfo");
    if (!file) return SystemInfo::kFallbackSystemMemoryMB;
    // Copies the stream to its end instead of asking for the file size, because files under /proc
    // report a size of 0. An empty result has no total line and ends in the fallback below.
    std::stringstream text;
    text << file.rdbuf();
    return SystemInfo::ParseMemInfo(text.str()).value_or(SystemInfo::kFallbackSystemMemoryMB);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

int SystemInfo::systemMemorySize() {
    SystemInfoState& s = State();
    if (!s.systemMemory) s.systemMemory = ReadSystemMemory();
    return *s.systemMemory;
}

const std::string& SystemInfo::deviceUniqueIdentifier() {
    // The returned reference is to the string inside the static record, so a caller that needs the
    // id beyond a ResetForTests must copy it.
    SystemInfoState& s = State();
    if (s.deviceId.empty()) {
        auto id = DeviceId::Get(Application::dataPath());
        if (id) {
            s.deviceId = std::move(*id);
        } else {
            Log::Error("The device id cannot be kept in " + Application::dataPath().string() + ": " +
                       id.error().message);
        }
    }
    return s.deviceId;
}

int SystemInfo::graphicsMemorySize() {
    return State().graphicsMemory;
}

const std::string& SystemInfo::graphicsDeviceName() {
    return State().graphicsDeviceName;
}

void SystemInfo::SetSystemMemorySize(int megabytes) {
    if (megabytes < 0) return;
    State().systemMemory = megabytes;
}

void SystemInfo::SetGraphicsMemorySize(int megabytes) {
    if (megabytes < 0) return;
    State().graphicsMemory = megabytes;
}

void SystemInfo::SetGraphicsDeviceName(std::string name) {
    State().graphicsDeviceName = std::move(name);
}

// Walks the text line by line and lets the first line that starts with the key decide; if that one
// is malformed, later lines are not tried. "MemTotal:  3906250 kB" gives 3906250 / 1024 = 3814,
// rounded down.
std::optional<int> SystemInfo::ParseMemInfo(std::string_view text) {
    constexpr std::string_view kKey = "MemTotal:";
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        // Steps past the newline. For a last line without one, end is the text size, so this lands
        // beyond it and the loop ends.
        at = end + 1;
        if (line.substr(0, kKey.size()) != kKey) continue;

        line.remove_prefix(kKey.size());
        // from_chars does not skip leading blanks, so the padding before the number has to go
        // first.
        while (!line.empty() && IsBlank(line.front()))
            line.remove_prefix(1);
        std::uint64_t kilobytes = 0;
        auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), kilobytes);
        // A minus sign, a missing number or one too big for 64 bits ends here.
        if (error != std::errc{} || rest == line.data()) return std::nullopt;
        std::string_view unit(rest, static_cast<size_t>(line.data() + line.size() - rest));
        while (!unit.empty() && IsBlank(unit.front()))
            unit.remove_prefix(1);
        while (!unit.empty() && (IsBlank(unit.back()) || unit.back() == '\r'))
            unit.remove_suffix(1);
        // The kernel always writes kB; any other unit means the text is not what we think it is.
        if (!unit.empty() && unit != "kB") return std::nullopt;
        const std::uint64_t megabytes = kilobytes / 1024;
        // The quotient can reach about 2^54, far beyond an int, hence the narrowing helper instead
        // of a plain cast.
        return Saturating::Narrow<int>(megabytes);
    }
    return std::nullopt;
}

void SystemInfo::ResetForTests() {
    State() = SystemInfoState{};
}

}  // namespace engine
