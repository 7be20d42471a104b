#include "publishing/KorvelPlatformManager.h"

#include "platform/NativeClass.h"

namespace vexa {
namespace {

platform::NativeClass Sdk() {
    return platform::NativeClass(KorvelPlatformManager::SdkClass);
}
platform::NativeClass Wrapper() {
    return platform::NativeClass(KorvelPlatformManager::WrapperClass);
}

std::string Text(const platform::NativeValue& v) {
    return platform::NativeValueAs<std::string>(v).value_or("");
}

}  // namespace

void KorvelPlatformManager::Init(const std::string& appToken, const std::string& gameId) {
    Sdk().CallStatic("Init", appToken, gameId);
}

void KorvelPlatformManager::SendNativeEvent(const std::string& name, const std::string& json, const std::string& fps) {
    Sdk().CallStatic("SendEvent", name, json, fps);
}

std::string KorvelPlatformManager::GetSessionId() {
    return Text(Sdk().CallStatic("getSessionId"));
}

int KorvelPlatformManager::GetEventSeq() {
    return platform::NativeValueAs<int>(Sdk().CallStatic("getEventSeq")).value_or(0);
}

std::string KorvelPlatformManager::getInstallStore() {
    return Text(Sdk().CallStatic("getInstallStore"));
}

void KorvelPlatformManager::showRatePopup() {
    Sdk().CallStatic("showRatePopup");
}

void KorvelPlatformManager::ShowGoogleCMPPopup() {
    Sdk().CallStatic("ShowGoogleCMPPopup");
}

void KorvelPlatformManager::initializeFB() {
    Sdk().CallStatic("initializeFB");
}

void KorvelPlatformManager::DetermineAdvertisingInfo() {
    Sdk().CallStatic("determineAdvertisingInfo");
}

bool KorvelPlatformManager::CheckIdfa() {
    return Sdk().GetStatic<bool>("CheckIdfa").value_or(false);
}

std::string KorvelPlatformManager::Idfa() {
    return Sdk().GetStatic<std::string>("IDFA").value_or("");
}

std::int64_t KorvelPlatformManager::GetApplicationStartTimestamp() {
    return platform::NativeValueAs<std::int64_t>(
               platform::NativeClass(ActivityClass).CallStatic("getApplicationStartTimestamp"))
        .value_or(0);
}

void KorvelPlatformManager::FirebaseNotifications() {
    Wrapper().CallStatic("firebaseNotifications");
}

std::string KorvelPlatformManager::FirebaseFcmToken() {
    return Text(Wrapper().CallStatic("getFcmTokeForKorvelAnalytic"));
}

void KorvelPlatformManager::CrashlyticsCustomKey(const std::string& key, const std::string& value) {
    Wrapper().CallStatic("crashlyticsCustomKey", key, value);
}

void KorvelPlatformManager::FirebaseLevelEnd(int level) {
    // The plugin takes the level as a 64-bit integer.
    Wrapper().CallStatic("firebaseLevelEnd", static_cast<std::int64_t>(level));
}

void KorvelPlatformManager::FirebaseAdRevenue(const std::string& adType, double revenue,
                                              const std::string& adNetworkName, const std::string& adUnitIdentifier) {
    Wrapper().CallStatic("firebaseAdRevenue", adType, revenue, adNetworkName, adUnitIdentifier);
}

}  // namespace vexa
