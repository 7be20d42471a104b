/*
 * Starts the attribution SDK and turns its answer about the install into stored attribution,
 * events and campaign ad timings. Init creates a lasting object whose first routine waits for
 * KorvelManager, configures and starts the SDK, and then launches the second routine. That one
 * reads the attribution after a delay and calls SendAttributionToKorvel when the network differs
 * from the recorded source. The device id and source live in KorvelManager; this code keeps just
 * its instance and a started flag.
 */
#include "publishing/KorvelAdjust.h"

#include "engine/core/ComponentSlot.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/json/PlainJson.h"
#include "engine/json/TolerantJson.h"
#include "engine/reflect/Reflect.h"
#include "platform/Attribution.h"
#include "publishing/AttributionRawData.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelRemoteConfig.h"

namespace vexa {
namespace {

struct State {
    engine::ComponentSlot<KorvelAdjust> instance;
    bool initStarted = false;
};

// A function-local static, ready whenever another static initialiser first asks for it.
State& S() {
    static State state;
    return state;
}

const engine::ProcessReset reset{[] { KorvelAdjust::ResetForTests(); }};
const engine::TypeRegistrar<KorvelAdjust> registrar("KorvelAdjust");

}  // namespace

// No field is exposed; the type is registered by name alone.
void KorvelAdjust::Reflect(engine::TypeBuilder<KorvelAdjust>&) {}

void KorvelAdjust::Init() {
    State& s = S();
    // The flag is set before anything is created, so a repeated call adds neither a second object
    // nor a second SDK start.
    if (s.initStarted) return;
    s.initStarted = true;
    engine::SceneObject* object = engine::SceneObject::Create(ObjectName);
    engine::SceneObject::DontDestroyOnLoad(object);
    KorvelAdjust* adjust = object->AddComponent<KorvelAdjust>();
    s.instance.Replace(adjust);
    // The routines run on this component, which is why the object has to survive scene changes.
    adjust->StartRoutine(adjust->AttributionStartRoutine());
}

engine::Routine KorvelAdjust::AttributionStartRoutine() {
    // App version, device id and configuration are read only after this wait; earlier they might
    // not be filled in.
    co_await engine::WaitUntil([] { return KorvelManager::initialized(); });
    platform::IAttribution& attribution = platform::Attribution::Instance();
    // Added before Start, so the version is in place from the SDK's first callback onwards.
    attribution.AddGlobalCallbackParameter("app_version", KorvelManager::appVersion());
    const std::string& token = KorvelRemoteConfig::remoteJsonConfig().game_settings.adjust_id;
    KorvelManager::SendEvent("attribution_start", token);
    platform::AttributionConfig config;
    config.appToken = token;
    config.production = true;
    config.costDataInAttribution = true;
    config.externalDeviceId = KorvelManager::deviceId();
    config.sendInBackground = true;
    attribution.Start(config);
    attribution.GetAdid([](const std::string& adid) {
        // An empty id is logged and not stored, leaving the earlier external device id as it was.
        if (adid.empty()) {
            engine::Log::Error("[Korvel Adjust] Failed to retrieve Adjust Adid: Adid is null or empty.");
            return;
        }
        KorvelManager::SetExternalDeviceId(adid);
    });
    StartRoutine(ReadAttributionRoutine());
}

engine::Routine KorvelAdjust::ReadAttributionRoutine() {
    // Gives the SDK its time to learn the install, as asking straight after the start could find
    // nothing.
    co_await engine::WaitRealSeconds(AttributionReadDelaySeconds);
    platform::Attribution::Instance().GetAttribution([](const std::optional<platform::AttributionData>& attribution) {
        if (!attribution) {
            engine::Log::Error("Adjust attribution is null.");
            return;
        }
        engine::Log::Debug("Adjust attribution retrieved: " + attribution->network);
        // An install already recorded under this network is not reported again. The test sits
        // here, so SendAttributionToKorvel itself sends whatever it is given.
        if (attribution->network != KorvelManager::source()) SendAttributionToKorvel(*attribution, 0);
    });
}

std::optional<FbInstallReferrerData> KorvelAdjust::ReadInstallReferrer(const std::string& text) {
    engine::Result<FbInstallReferrerData> read = engine::TolerantJson::Read<FbInstallReferrerData>(text);
    // Unreadable text becomes an empty optional instead of an error, and the caller decides what
    // stands in for it.
    if (!read) return std::nullopt;
    return std::move(*read);
}

std::string KorvelAdjust::ConversionContext(const platform::AttributionData& a, int tryCount) {
    AttributionRawData raw;
    raw.adid = KorvelManager::externalDeviceId();
    raw.network = a.network;
    raw.adgroup = a.adgroup;
    raw.campaign = a.campaign;
    raw.creative = a.creative;
    raw.clickLabel = a.clickLabel;
    raw.trackerName = a.trackerName;
    raw.trackerToken = a.trackerToken;
    raw.costType = a.costType;
    // A missing cost is written as 0, so the context does not tell it from a cost of zero.
    raw.costAmount = a.costAmount.value_or(0.0);
    raw.costCurrency = a.costCurrency;
    raw.fbInstallReferrer = a.fbInstallReferrer;
    raw.tryCount = tryCount;
    // A record that cannot be serialised yields an empty JSON object, so the event still carries
    // valid JSON.
    return engine::PlainJson::ToJson(raw).value_or("{}");
}

// Without a referrer, source, campaign and creative are the network's own. With one, all three
// come from the referrer, and its platform "unknown" is sent as "fb_unknown" to keep it apart from
// other unknown sources.
void KorvelAdjust::SendAttributionToKorvel(const platform::AttributionData& a, int tryCount) {
    std::string source = a.network;
    std::string campaign = a.campaign;
    std::string creative = a.creative;
    if (!a.fbInstallReferrer.empty()) {
        // A referrer that does not read leaves its three values empty rather than the network's.
        const FbInstallReferrerData referrer =
            ReadInstallReferrer(a.fbInstallReferrer).value_or(FbInstallReferrerData{});
        source = referrer.fb_install_referrer_publisher_platform == "unknown"
                     ? "fb_unknown"
                     : referrer.fb_install_referrer_publisher_platform;
        campaign = referrer.fb_install_referrer_campaign_group_name;
        creative = referrer.fb_install_referrer_adgroup_name;
    }
    KorvelManager::SendAttribution(source, campaign, creative, a.trackerToken, KorvelManager::externalDeviceId(),
                                   a.adgroup);
    // The context is built from the untouched attribution, so the network's values stay visible
    // even when a referrer replaced them above.
    KorvelManager::SendEvent("conversion_data", ConversionContext(a, tryCount));
    // The timings are matched by the attribution's campaign, not by the referrer's. This comes
    // before the status event, which is to describe the timings after the campaign had its say.
    KorvelRemoteConfig::UpdateCampaignTimeSettings(
        KorvelRemoteConfig::remoteJsonConfig().ad_config.additional_time_settings, a.campaign);
    KorvelManager::SendEventAfterInit("ads_timing_config", KorvelRemoteConfig::statusOfAdsTimeConfig());
}

KorvelAdjust* KorvelAdjust::Instance() {
    return S().instance.Get();
}

void KorvelAdjust::ResetForTests() {
    S() = State{};
}

}  // namespace vexa
