// The id this device authenticates under at the game server, kept in the preference store for the installation.
#pragma once

#include <string>

namespace vexa {

class HardwareData {
public:
    // "nakama.deviceId"; when it is empty, the engine's device identifier, stored there (not flushed).
    static std::string DeviceId();
};

}  // namespace vexa
