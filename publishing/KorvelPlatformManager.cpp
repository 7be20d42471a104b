#include "publishing/KorvelPlatformManager.h"

#include "engine/core/Log.h"
#include "engine/json/PlainJson.h"
#include "engine/prefs/Preferences.h"
#include "platform/NativeClass.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelPrefKeys.h"
#include "publishing/KorvelRemoteConfig.h"
#include "publishing/KorvelSendEventJson.h"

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

void KorvelPlatformManager::SendEvent(const std::string& eventName, int level, int stage, const std::string& context,
                                      const std::string& fps, const std::string& placement,
                                      const std::string& adNetwork, const std::string& networkPlacementID,
                                      double revenue, bool batchMode) {
    if (!KorvelManager::initialized() || eventName.empty() ||
        KorvelRemoteConfig::remoteJsonConfig().internals.events_disable_all)
        return;
    using M = KorvelManager;
    KorvelSendEventJson e;
    e.level = level;
    e.stage = stage;
    e.context = TruncateContextIfNeeded(context, MaxContextLength);
    e.app_ver = M::appVersion();
    e.device = M::device();
    e.device_id = M::deviceId();
    e.device_idfa = M::deviceIDFA();
    e.device_os = M::deviceOS();
    e.source = M::source();
    e.campaign = M::campaign();
    e.creative = M::creative();
    e.tracker = M::tracker();
    e.external_device_id = M::externalDeviceId();
    e.source_app_id = M::sourceAppId();
    e.placement = placement;
    e.ad_network = adNetwork;
    e.network_placement_id = networkPlacementID;
    e.init_app_ver = M::firstGameInstallAppVersion();
    e.init_ts = M::firstGameInstallTime();
    e.bundle_id = M::serviceSettings().bundleId;
    e.sdk_version = M::korvelVersion();
    e.play_time = engine::Preferences::GetInt(KorvelPrefKeys::PlayTime);
    if (revenue > -1) e.revenue = revenue;
    e.install_store = M::installStore();
    e.batch_mode = batchMode;
    // The writer escapes every text, so a quote or a line break in a context cannot break the record.
    engine::Result<std::string> json = engine::PlainJson::ToJson(e);
    if (!json) {
        engine::Log::ErrorOnce("korvel.event.write",
                               "[Korvel] an event record could not be written: " + json.error().message);
        return;
    }
    SendNativeEvent(eventName, *json, fps);
}

std::string KorvelPlatformManager::TruncateContextIfNeeded(const std::string& context, std::size_t maxLength) {
    // Counted in characters, so a cut never splits one and leaves the record's text unreadable.
    std::size_t characters = 0;
    std::size_t cut = 0;
    for (; cut < context.size(); ++cut) {
        const bool startsCharacter = (static_cast<unsigned char>(context[cut]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == maxLength) break;
    }
    if (cut == context.size()) return context;
    return context.substr(0, cut) + " [Max context length " + std::to_string(maxLength) + " chars reached]";
}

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

void KorvelPlatformManager::FirebaseCustomLogEvent(
    const std::string& eventName, const std::vector<std::pair<std::string, platform::NativeValue>>& parameters) {
    platform::NativeArgs args{platform::NativeValue(eventName)};
    for (const auto& [key, value] : parameters) {
        if (std::holds_alternative<std::monostate>(value)) continue;
        args.emplace_back(key);
        args.push_back(value);
    }
    platform::NativeBridge::Instance().CallStatic(WrapperClass, "firebaseCustomLogEvent", args);
}

}  // namespace vexa
