// What the device reports of itself: its id, memory and graphics chip. On Linux the system memory comes from
// /proc/meminfo; the graphics values are fixed stand-ins for a mid-range phone. Tests and the runner can set each one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SystemInfo {
public:
    // Used when /proc/meminfo cannot be read.
    static constexpr int kFallbackSystemMemoryMB = 4096;
    static constexpr int kDefaultGraphicsMemoryMB = 1024;
    static constexpr std::string_view kDefaultGraphicsDeviceName = "Headless Renderer";

    // Megabytes. The first read of the system memory is kept for the run.
    static int systemMemorySize();
    static int graphicsMemorySize();
    static const std::string& graphicsDeviceName();

    // This installation's id: the data folder's "device-id" file, made there the first time it is asked for and
    // kept for the run. Empty (and logged) while the folder cannot keep one, so an id that would change at the next
    // start is never handed out; a later call tries again.
    static const std::string& deviceUniqueIdentifier();

    // Negative sizes are refused.
    static void SetSystemMemorySize(int megabytes);
    static void SetGraphicsMemorySize(int megabytes);
    static void SetGraphicsDeviceName(std::string name);

    // The "MemTotal:" line of a /proc/meminfo text in whole megabytes; nothing when the text has no readable line.
    static std::optional<int> ParseMemInfo(std::string_view text);

    static void ResetForTests();
};

}  // namespace engine
