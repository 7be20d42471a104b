// The SDK's calls into its native plugin, typed: each wraps one static call of the plugin's classes and reads a
// missing answer as "" or 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/NativeTypes.h"

namespace vexa {

class KorvelPlatformManager {
public:
    static constexpr const char* SdkClass = "com.Korvel.KorvelJava";
    static constexpr const char* ActivityClass = "com.Korvel.KorvelActivity";
    static constexpr const char* WrapperClass = "com.firebase.wrapper.FirebaseJavaWrapper";

    static constexpr std::size_t MaxContextLength = 10000;

    // Drops the event before start-up has finished, without a name, or while the configuration turns all events
    // off; else sends it as one record with the SDK's values of this moment. Revenue counts only above -1.
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context,
                          const std::string& fps, const std::string& placement, const std::string& adNetwork,
                          const std::string& networkPlacementID, double revenue, bool batchMode);
    // A context longer than `maxLength` characters keeps its first `maxLength` and says it was cut.
    static std::string TruncateContextIfNeeded(const std::string& context, std::size_t maxLength);

    static void Init(const std::string& appToken, const std::string& gameId);
    // The native delivery of one event record; `fps` is the frame-rate list text or "".
    static void SendNativeEvent(const std::string& name, const std::string& json, const std::string& fps);
    static std::string GetSessionId();
    static int GetEventSeq();
    static std::string getInstallStore();
    static void showRatePopup();
    static void ShowGoogleCMPPopup();
    static void initializeFB();
    static void DetermineAdvertisingInfo();
    // True while the advertising-id lookup runs.
    static bool CheckIdfa();
    static std::string Idfa();
    // Unix seconds of the process start, 64-bit so it holds past 2038.
    static std::int64_t GetApplicationStartTimestamp();

    static void FirebaseNotifications();
    static std::string FirebaseFcmToken();
    static void CrashlyticsCustomKey(const std::string& key, const std::string& value);
    static void FirebaseLevelEnd(int level);
    static void FirebaseAdRevenue(const std::string& adType, double revenue, const std::string& adNetworkName,
                                  const std::string& adUnitIdentifier);
    // A custom event of the native analytics; the plugin takes the parameters as key, value pairs after the name.
    static void FirebaseCustomLogEvent(const std::string& eventName,
                                       const std::vector<std::pair<std::string, platform::NativeValue>>& parameters);
};

}  // namespace vexa
