/*
 * Prefers the stored id over the engine's, so the device keeps one id across calls even if the
 * engine later reports a different one.
 */
#include "backend/cloudsave/HardwareData.h"

#include "backend/auth/AuthConstants.h"
#include "engine/app/SystemInfo.h"
#include "engine/prefs/Preferences.h"

namespace vexa {

std::string HardwareData::DeviceId() {
    std::string id = engine::Preferences::GetString(AuthConstants::PLAYER_PREFS_DEVICE_ID);
    if (id.empty()) {
        id = engine::SystemInfo::deviceUniqueIdentifier();
        engine::Preferences::SetString(AuthConstants::PLAYER_PREFS_DEVICE_ID, id);
    }
    return id;
}

}  // namespace vexa
