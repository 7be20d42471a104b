// The SDK's second copy of its identity and attribution values, kept as the settings file beside the preference
// store so that they survive the store being emptied.
#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace vexa {

struct KorvelSavedSettings {
    std::string deviceId;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;
    float offlineTime = 0.0f;
    int level = 0;
    int stage = 0;
    bool trackingPopupShown = false;
    bool registeredSKAD = false;

    // The file's keys in this order.
    static void Reflect(engine::TypeBuilder<KorvelSavedSettings>& t);
};

}  // namespace vexa
