/*
 * Runs the publishing SDK's start-up and is the point through which its events, level progress and
 * saved install data pass. Init prepares the stored values and creates one persistent component,
 * whose InitRoutine then waits for consent, advertising id and remote configuration before it
 * marks the SDK initialized and starts the ping. All values live in one static state, not in the
 * component; the component supplies engine callbacks and coroutines. Preferences are the primary
 * store, and a JSON file beside them holds a copy that can restore them.
 */
#include "publishing/KorvelManager.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/ComponentSlot.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Saturating.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/json/PlainJson.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/Preferences.h"
#include "engine/reflect/Reflect.h"
#include "platform/Attribution.h"
#include "platform/NativeMessages.h"
#include "publishing/KorvelAdjust.h"
#include "publishing/KorvelAds.h"
#include "publishing/KorvelCrossPromo.h"
#include "publishing/KorvelDebug.h"
#include "publishing/KorvelLocalization.h"
#include "publishing/KorvelOfflineManager.h"
#include "publishing/KorvelPlatformManager.h"
#include "publishing/KorvelPrefKeys.h"
#include "publishing/KorvelRemoteConfig.h"

namespace vexa {
namespace {

using engine::Preferences;
using Keys = KorvelPrefKeys;

// The device id and the install's attribution as stored, into the manager's state or the settings file's record.
template <class Record>
void ReadInstallRecords(Record& r) {
    r.deviceId = Preferences::GetString(Keys::DeviceId);
    r.source = Preferences::GetString(Keys::Source);
    r.campaign = Preferences::GetString(Keys::Campaign);
    r.creative = Preferences::GetString(Keys::Creative);
    r.tracker = Preferences::GetString(Keys::Tracker);
    r.externalDeviceId = Preferences::GetString(Keys::ExternalDeviceId);
    r.sourceAppId = Preferences::GetString(Keys::SourceAppId);
}

// The install's attribution stored from either record (the device id is the caller's to write).
template <class Record>
void WriteAttributionRecords(const Record& r) {
    Preferences::SetString(Keys::Source, r.source);
    Preferences::SetString(Keys::Campaign, r.campaign);
    Preferences::SetString(Keys::Creative, r.creative);
    Preferences::SetString(Keys::Tracker, r.tracker);
    Preferences::SetString(Keys::ExternalDeviceId, r.externalDeviceId);
    Preferences::SetString(Keys::SourceAppId, r.sourceAppId);
}

constexpr const char* ZeroGuid = "00000000-0000-0000-0000-000000000000";

struct State {
    // Removes every dash from the source version, so "1-2-3" would become "123".
    std::string korvelVersion = KorvelManager::StripDashes(KorvelManager::SourceVersion);
    // The component that counts as the SDK's own. Engine callbacks compare themselves with it, so
    // a second copy in a scene changes nothing in this state.
    engine::ComponentSlot<KorvelManager> instance;
    KorvelSavedSettings saved;
    // Set late in InitRoutine, after the services are up; routines that wait for start-up poll it.
    // The flag below is set at the beginning of Init and guards against a second start.
    bool initialized = false;
    bool initStarted = false;
    std::string trackingPopupStatus;
    std::string googleCMPPopupStatus;
    std::string FCMTokenFromIos;
    double stopwatchStart = 0.0;
    // Not owned: the state keeps the bare pointer passed to Init, so the object has to stay alive
    // for as long as it is used.
    IRemoteGameConfig* remoteConfig = nullptr;
    // Frames since the last ping sample: Update raises it and PingRoutine sets it back to 0.
    int framesCountFPS = 0;
    // Unix seconds of the last loss of focus or pause; 0 means that none has happened yet.
    std::int64_t timePause = 0;
    std::string appVersion;
    std::string sessionId;
    std::string device;
    std::string deviceId;
    std::string deviceIDFA;
    std::string deviceOS;
    std::string country;
    std::string countryCode;
    std::string liveVersion;
    std::filesystem::path savePath;
    std::string source, campaign, creative, tracker, externalDeviceId, sourceAppId;
    std::string installStore;
    std::string NimbrelSchema, NimbrelHost, NimbrelPort, NimbrelKey;
    float offlineWaitForSeconds = 10.0f;
    std::string firstGameInstallAppVersion;
    std::int64_t firstGameInstallTime = 0;
    std::string gameId;
    KorvelServiceSettings settings;
    int gameStartCount = 0;
    bool levelStarted = false;
    bool isLoadTimeAlreadySent = false;
    int messagesKey = 0;
    // Start-up's own download, kept until it ends.
    engine::Task<void> remoteConfigTask;
};

State& S() {
    static State state;
    return state;
}

const engine::ProcessReset reset{[] { KorvelManager::ResetForTests(); }};
const engine::TypeRegistrar<KorvelManager> registrar("KorvelManager");

std::string OperatingSystem() {
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.release;
}

// '*' any run of characters, '?' one.
bool Matches(std::string_view name, std::string_view pattern) {
    // Recursive: a star tries each split of the rest, including the empty one, so "GameConfig_*"
    // matches "GameConfig_" as well as "GameConfig_1.json". An exhausted pattern matches only an
    // exhausted name.
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*') {
        for (size_t i = 0; i <= name.size(); ++i)
            if (Matches(name.substr(i), pattern.substr(1))) return true;
        return false;
    }
    if (name.empty() || (pattern.front() != '?' && pattern.front() != name.front())) return false;
    return Matches(name.substr(1), pattern.substr(1));
}

// The preference holds an int; a time past its range is kept at the range's end rather than wrapped.
int ClampToInt(std::int64_t value) {
    // For example, 2147483648 is stored as 2147483647.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int SavedLevel() {
    return Preferences::GetInt(Keys::Level);
}
int SavedStage() {
    return Preferences::GetInt(Keys::Stage);
}

// A JSON string with its quotes; invalid UTF-8 is replaced rather than refused.
std::string Quoted(const std::string& text) {
    // The library's default handler throws on invalid UTF-8; this one puts the replacement
    // character in, so an odd name cannot stop an event.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string CurrencyContext(int amount, int total, const std::string& place) {
    // Amount 5, total 120 and place "shop" give {"amount":5,"total":120,"place":"shop"}. Only the
    // place needs quoting and escaping.
    return "{\"amount\":" + std::to_string(amount) + ",\"total\":" + std::to_string(total) +
           ",\"place\":" + Quoted(place) + "}";
}

// Without its closing brace, so the completed form can add its duration.
std::string ProgressionContext(const std::string& world, const std::string& stage, int seq) {
    // World "w1", stage "s2" and seq 3 give {"world":"w1","stage":"s2","seq":3 and nothing more.
    // Each caller has to add the closing brace, otherwise the context is not valid JSON.
    return "{\"world\":" + Quoted(world) + ",\"stage\":" + Quoted(stage) + ",\"seq\":" + std::to_string(seq);
}

}  // namespace

// The component exposes no fields, because its data is in the shared state and not in the object.
void KorvelManager::Reflect(engine::TypeBuilder<KorvelManager>&) {}

// Runs once per process: a second call returns at once and its arguments are ignored. The
// synchronous part below brings stored values into the state; everything that has to wait for an
// answer is left to InitRoutine, so the SDK is not yet initialized when this returns.
void KorvelManager::Init(const std::string& gameId, IRemoteGameConfig* remoteConfig,
                         const KorvelServiceSettings& settings) {
    State& s = S();
    if (s.initStarted) return;
    s.initStarted = true;
    s.stopwatchStart = engine::Time::realtimeSinceStartup();
    s.gameId = gameId;
    s.remoteConfig = remoteConfig;
    s.settings = settings;

    IncreaseGameStartSessionCount();
    // The order matters: legacy install keys are moved first, so that an existing install keeps
    // its time instead of getting the current one, and the values are loaded only after both steps
    // have settled them.
    MigrateFirstGameInstallKeys();
    InitializeFirstGameInstallTime();
    LoadFirstTimeInstallInfo();
    // Has to precede LoadSettings and SaveSettings, which both skip the file while the path is
    // empty.
    SetSettingsPath();

    engine::SceneObject* object = engine::SceneObject::Create(ObjectName);
    engine::SceneObject::DontDestroyOnLoad(object);
    // The slot is filled after AddComponent returns, so OnEnable, which runs inside that call,
    // still finds it empty.
    s.instance.Replace(object->AddComponent<KorvelManager>());
    KorvelAds::LoadRevenueData();

    s.saved = KorvelSavedSettings{};
    // Before the install records are read, so that values restored from the file reach the state
    // as well.
    LoadSettings();
    ReadInstallRecords(s);
    s.appVersion = engine::Application::version();
    s.device = "Linux PC";
    if (s.deviceId.empty()) {
        // A device without an id gets the system's one. It is written to the preferences first
        // because SaveSettings builds the file from them and not from the state.
        Preferences::SetString(Keys::DeviceId, engine::SystemInfo::deviceUniqueIdentifier());
        SaveSettings();
        s.deviceId = Preferences::GetString(Keys::DeviceId);
    }
    s.deviceOS = OperatingSystem();

    KorvelPlatformManager::FirebaseNotifications();
    s.installStore = KorvelPlatformManager::getInstallStore();

    s.messagesKey =
        platform::NativeMessages::Register(ObjectName, [](const std::string& method, const std::string& text) {
            // Looked up when a message arrives, not captured, so a message that finds no component
            // is dropped. The method names must match the sender's text exactly, and unknown ones
            // are ignored.
            KorvelManager* korvel = Instance();
            if (korvel == nullptr) return;
            if (method == "GooleCMPCallback") {
                korvel->GooleCMPCallback(text);
            } else if (method == "TrackingPopupCallback") {
                korvel->TrackingPopupCallback(text);
            } else if (method == "GetFcmTokenFromIos") {
                korvel->GetFcmTokenFromIos(text);
            }
        });
    // Started on the component, which had to be created first; from here on start-up continues
    // across frames.
    s.instance.Get()->StartRoutine(s.instance.Get()->InitRoutine());
}

// Walks through start-up one wait at a time: consent, advertising id, remote configuration, then
// the services that depend on them. Each wait has a time limit and goes on with what is there, so
// a silent service delays the start but does not block it.
engine::Routine KorvelManager::InitRoutine() {
    State& s = S();
    KorvelPlatformManager::ShowGoogleCMPPopup();
    // The plugin answers "Done" also when it shows nothing; one that never answers only costs this wait.
    const double consentStart = engine::Time::realtimeSinceStartup();
    // The status is set by GooleCMPCallback when the native message arrives. It is compared as
    // text, so an answer other than "Done" keeps the wait going until the limit.
    while (s.googleCMPPopupStatus != "Done") {
        if (engine::Time::realtimeSinceStartup() - consentStart >= s.settings.consentTimeoutSeconds) {
            engine::Log::Warning("[Korvel] the consent dialog did not answer in time; start-up goes on");
            break;
        }
        co_await engine::NextFrame{};
    }
    // Has to finish before the request is built, because the advertising id found here is part of
    // it.
    co_await CheckIdfa();

    CrashlyticsCustomKey("app_init", "");
    KorvelRemoteConfig::remoteJsonConfig().game_config = s.remoteConfig;
    KorvelRemoteConfig::RemoteConfigRequest request;
    request.gameId = s.gameId;
    request.version = engine::Application::version();
    request.deviceIdfa = s.deviceIDFA;
    request.deviceId = s.deviceId;
    request.bundleId = s.settings.bundleId;
    request.sdkVersion = s.korvelVersion;
    // Taken from what Init loaded. On a first start the version key is written only after this
    // request, by InitializeFirstGameInstallVersion.
    request.initAppVersion = s.firstGameInstallAppVersion;
    request.initTimestamp = s.firstGameInstallTime;
    request.installStore = s.installStore;
    s.remoteConfigTask = KorvelRemoteConfig::RemoteConfigRoutine(s.settings, request);
    // Both requests end within their own limits; this one only guards against an answer that never comes back.
    const double configStart = engine::Time::realtimeSinceStartup();
    // Room for two full requests plus five seconds: a request timeout of 10 gives a limit of 25
    // seconds.
    const double configLimit = 2 * s.settings.requestTimeoutSeconds + 5.0;
    while (!KorvelRemoteConfig::initialized()) {
        if (engine::Time::realtimeSinceStartup() - configStart >= configLimit) {
            engine::Log::Warning("[Korvel] the remote configuration did not end in time; start-up goes on");
            break;
        }
        co_await engine::WaitRealSeconds(0.1f);
    }
    s.remoteConfigTask = {};

    KorvelCrossPromo::Init();
    CrashlyticsCustomKey("remote_config_init", "");
    const KorvelRemoteJSONConfig& config = KorvelRemoteConfig::remoteJsonConfig();
    // The configured version replaces the application's own before the next line, so a first
    // install is recorded under the configured one. An empty version leaves the application's in
    // place.
    if (!config.version.empty()) s.appVersion = config.version;
    InitializeFirstGameInstallVersion(s.appVersion);
    s.country = KorvelRemoteConfig::country();
    s.countryCode = KorvelRemoteConfig::countryCode();
    s.liveVersion = config.game_settings.live_version;
    // The session id is read after Init, the same pair that OnApplicationFocus repeats to renew a
    // session.
    KorvelPlatformManager::Init(s.settings.appToken, s.gameId);
    s.sessionId = KorvelPlatformManager::GetSessionId();
    SetNimbrelSettings();
    // Adjust, like Facebook below, starts only when the configuration carries its id, so an empty
    // id switches the service off.
    if (!config.game_settings.adjust_id.empty()) KorvelAdjust::Init();
    CrashlyticsCustomKey("adjust_init", "");
    if (!config.game_settings.facebook_id.empty()) KorvelPlatformManager::initializeFB();
    KorvelAds::Init();
    RemoveUnusedFiles(engine::Application::dataPath(), "GameConfig_*", false);

    // Releases the routines waiting in SendEventAfterInit, SendAttribution and SendConversionData.
    // They resume later and so find session, country and services already set.
    s.initialized = true;
    // Covers the time since Init, waits included: a start at 10.25 s that ends at 12.5 s is sent
    // as 2250ms.
    const auto loadMs = static_cast<std::int64_t>((engine::Time::realtimeSinceStartup() - s.stopwatchStart) * 1000.0);
    CrashlyticsCustomKey("app_start", s.deviceId);
    SendEvent("app_start", s.korvelVersion + "; Load time: " + std::to_string(loadMs) + "ms");
    CrashlyticsCustomKey("app_store", s.installStore);
    SendEvent("app_store", s.installStore, false);
    SendEvent("fcm_token", KorvelPlatformManager::FirebaseFcmToken());
    // Pings begin only now, so play time and frame rates do not include the start-up.
    StartRoutine(PingRoutine());
    if (config.internals.offline_time_enabled) KorvelOfflineManager::StartTracking();
    SendEventAfterInit("ads_timing_config", KorvelRemoteConfig::statusOfAdsTimeConfig());
}

// Starts the native lookup and polls until it is no longer pending or the limit is reached. The id
// is read in both cases, so an empty result is replaced and the request always carries some value.
engine::Routine KorvelManager::CheckIdfa() {
    State& s = S();
    KorvelPlatformManager::DetermineAdvertisingInfo();
    const double start = engine::Time::realtimeSinceStartup();
    while (KorvelPlatformManager::CheckIdfa()) {
        if (engine::Time::realtimeSinceStartup() - start >= s.settings.advertisingIdTimeoutSeconds) {
            engine::Log::Warning("[Korvel] the advertising id did not arrive in time");
            break;
        }
        co_await engine::NextFrame{};
    }
    s.deviceIDFA = KorvelPlatformManager::Idfa();
    if (s.deviceIDFA.empty()) {
        engine::Log::Warning("[Korvel] no advertising id; the zero id stands in");
        s.deviceIDFA = ZeroGuid;
    }
}

// For events that may be raised before start-up has ended. Without a component there is nothing to
// run the routine, and the event is dropped.
void KorvelManager::SendEventAfterInit(const std::string& name, const std::string& context) {
    KorvelManager* korvel = Instance();
    if (korvel == nullptr) return;
    korvel->StartRoutine(korvel->SendEventAfterInitRoutine(name, context));
}

// Takes its strings by value because the coroutine outlives the call that started it; references
// would point at the caller's arguments after they are gone.
engine::Routine KorvelManager::SendEventAfterInitRoutine(std::string name, std::string context) {
    co_await engine::WaitUntil([] { return initialized(); });
    SendEvent(name, context);
}

// Changes the value in memory only; SendAttributionRoutine is what writes it to the preferences
// and the file.
void KorvelManager::SetExternalDeviceId(const std::string& id) {
    S().externalDeviceId = id;
}

void KorvelManager::SendAttribution(const std::string& source, const std::string& campaign, const std::string& creative,
                                    const std::string& trackerToken, const std::string& externalDeviceId,
                                    const std::string& adGroup) {
    KorvelManager* korvel = Instance();
    if (korvel == nullptr) return;
    korvel->StartRoutine(
        korvel->SendAttributionRoutine(source, campaign, creative, trackerToken, externalDeviceId, adGroup));
}

engine::Routine KorvelManager::SendAttributionRoutine(std::string source, std::string campaign, std::string creative,
                                                      std::string tracker, std::string externalDeviceId,
                                                      std::string adGroup) {
    // Waits first, so the attribution is stored after Init has read the old records and cannot be
    // overwritten by them.
    co_await engine::WaitUntil([] { return initialized(); });
    State& s = S();
    s.source = std::move(source);
    s.campaign = std::move(campaign);
    s.creative = std::move(creative);
    s.tracker = std::move(tracker);
    s.externalDeviceId = std::move(externalDeviceId);
    // The caller's ad group is kept under the source app id, in the state, the preferences and the
    // file alike.
    s.sourceAppId = std::move(adGroup);
    WriteAttributionRecords(s);
    // After the preferences are written, because the file is built from them.
    SaveSettings();
}

void KorvelManager::SendConversionData(const std::map<std::string, std::string>& data, const std::string& rawText) {
    KorvelManager* korvel = Instance();
    if (korvel == nullptr) return;
    korvel->StartRoutine(korvel->SendConversionDataRoutine(data, rawText));
}

engine::Routine KorvelManager::SendConversionDataRoutine(std::map<std::string, std::string> data, std::string rawText) {
    co_await engine::WaitUntil([] { return initialized(); });
    State& s = S();
    SendEvent("conversion_data", rawText);
    // The media source wins, and the status counts only when that key is absent: a map with just
    // af_status "Organic" sets the source to "Organic". With neither key the earlier source stays,
    // and the campaign is treated likewise.
    if (auto media = data.find("media_source"); media != data.end()) {
        s.source = media->second;
    } else if (auto status = data.find("af_status"); status != data.end()) {
        s.source = status->second;
    }
    if (auto campaign = data.find("campaign"); campaign != data.end()) s.campaign = campaign->second;
    Preferences::SetString(Keys::Source, s.source);
    Preferences::SetString(Keys::Campaign, s.campaign);
    SaveSettings();
}

// Takes level and stage from the preferences. The four empty strings are the frame rates,
// placement, ad network and network placement, which SendFPSEvent and SendAdEvent fill for their
// own events.
void KorvelManager::SendEvent(const std::string& name, const std::string& context, bool batchMode) {
    KorvelPlatformManager::SendEvent(name, Preferences::GetInt(Keys::Level), Preferences::GetInt(Keys::Stage), context,
                                     "", "", "", "", 0.0, batchMode);
}

// For callers that know the level themselves: LevelStart sends its event before the new level is
// stored, so the other overload would report the previous one.
void KorvelManager::SendEvent(const std::string& name, int level, int stage, const std::string& context) {
    KorvelPlatformManager::SendEvent(name, level, stage, context, "", "", "", "", 0.0, true);
}

void KorvelManager::SendFPSEvent(const std::string& name, int level, int stage, const std::string& fps) {
    KorvelPlatformManager::SendEvent(name, level, stage, "", fps, "", "", "", 0.0, true);
}

void KorvelManager::SendAdEvent(const std::string& name, const std::string& placement, const std::string& adNetwork,
                                const std::string& networkPlacementID, double revenue, const std::string& context,
                                bool batchMode) {
    KorvelPlatformManager::SendEvent(name, SavedLevel(), SavedStage(), context, "", placement, adNetwork,
                                     networkPlacementID, revenue, batchMode);
}

void KorvelManager::SendAdEvent(const std::string& name, const std::string& placement, const std::string& context,
                                bool batchMode) {
    KorvelPlatformManager::SendEvent(name, SavedLevel(), SavedStage(), context, "", placement, "", "", 0.0, batchMode);
}

void KorvelManager::SendEventPromoShow(const std::string& promotedAppName, const std::string& placement) {
    SendAdEvent("promo_show", placement, "{\"promo_target_app_name\":" + Quoted(promotedAppName) + "}", true);
}

void KorvelManager::SendEventPromoClick(const std::string& promotedAppName, const std::string& placement) {
    SendAdEvent("promo_click", placement, "{\"promo_target_app_name\":" + Quoted(promotedAppName) + "}", true);
}

void KorvelManager::SoftIncome(int amount, int total, const std::string& place) {
    SendEvent("soft_income", CurrencyContext(amount, total, place));
}
void KorvelManager::SoftOutcome(int amount, int total, const std::string& place) {
    SendEvent("soft_outcome", CurrencyContext(amount, total, place));
}
void KorvelManager::HardIncome(int amount, int total, const std::string& place) {
    SendEvent("hard_income", CurrencyContext(amount, total, place));
}
void KorvelManager::HardOutcome(int amount, int total, const std::string& place) {
    SendEvent("hard_outcome", CurrencyContext(amount, total, place));
}

void KorvelManager::ProgressionStart(const std::string& world, const std::string& stage, int seq) {
    SendEvent("progression_start", ProgressionContext(world, stage, seq) + "}");
}
void KorvelManager::ProgressionCompleted(const std::string& world, const std::string& stage, int seq, int duration) {
    // The duration is added before the closing brace: with 40 the context ends in
    // ,"seq":3,"duration":40}.
    SendEvent("progression_completed",
              ProgressionContext(world, stage, seq) + ",\"duration\":" + std::to_string(duration) + "}");
}
void KorvelManager::ProgressionFailed(const std::string& world, const std::string& stage, int seq) {
    SendEvent("progression_failed", ProgressionContext(world, stage, seq) + "}");
}

// Takes one frame-rate sample about each second and sends them as a ping every 20 rounds, or at
// once when a level starts or ends. The first ping carries 19 samples, since the 20th is added
// after the list is sent; with no level change the next one carries 20.
engine::Routine KorvelManager::PingRoutine() {
    State& s = S();
    double last = engine::Time::unscaledTime();
    int sendClock = 0;
    // Read once and then counted here. Each round writes this local count back, so a change made
    // to the key elsewhere while the routine runs is overwritten.
    int playTime = Preferences::GetInt(Keys::PlayTime);
    bool previousLevelState = s.levelStarted;
    std::vector<int> samples;
    // Zeroed together with the start time above, so the first sample covers just the wait that
    // follows.
    s.framesCountFPS = 0;
    co_await engine::WaitRealSeconds(1.0f);
    while (true) {
        ++sendClock;
        playTime = engine::Saturating::Add(playTime, 1);
        Preferences::SetInt(Keys::PlayTime, playTime);
        const double now = engine::Time::unscaledTime();
        const double interval = now - last;
        // No time passed (a stalled clock) gives no rate rather than a division by zero.
        const double rate = interval > 0 ? s.framesCountFPS / interval : 0.0;
        // Dividing by the real interval evens out late wake-ups: 61 frames in 1.02 s are 59.8 and
        // are stored as 59. The clamp keeps the rate within what an int can hold.
        const int sample = static_cast<int>(std::clamp(rate, 0.0, 1e6));
        last = now;
        s.framesCountFPS = 0;
        if (previousLevelState != s.levelStarted || sendClock >= 20) {
            // The samples belong to the time before a change, so the previous state decides: the
            // ping that closes a level names that level, and the ping sent as a level starts
            // carries 0 and 0.
            const int level = previousLevelState ? SavedLevel() : 0;
            const int stage = previousLevelState ? SavedStage() : 0;
            SendFPSEvent("ping", level, stage, FpsList(samples));
            samples.clear();
            sendClock = 0;
            (void)Preferences::Flush();
        }
        // The second in which the state changed mixes both sides and is left out of either list.
        if (previousLevelState == s.levelStarted) samples.push_back(sample);
        previousLevelState = s.levelStarted;
        co_await engine::WaitRealSeconds(1.0f);
    }
}

// Samples 60 and 59 give "[60,59]"; no samples give "[]", which happens when two level changes
// follow closely.
std::string KorvelManager::FpsList(const std::vector<int>& samples) {
    std::string out = "[";
    for (size_t i = 0; i < samples.size(); ++i)
        out += (i > 0 ? "," : "") + std::to_string(samples[i]);
    return out + "]";
}

// The event goes out first with the level passed in, then the level is stored. The flag is set
// last, so by the time PingRoutine sees the level as running, the preference already names it.
void KorvelManager::LevelStart(int level, const std::string& context) {
    CrashlyticsCustomKey("level_start", std::to_string(level));
    SendEvent("level_start", level, 0, context);
    Preferences::SetInt(Keys::Level, level);
    SaveSettings();
    S().levelStarted = true;
}

void KorvelManager::LevelComplete(int level, const std::string& context) {
    SendEvent("level_complete", level, 0, context);
    // The stored level stays as it is, which lets the closing ping still name the finished level.
    S().levelStarted = false;
    const std::vector<KorvelRemoteConfig::AdjustLevelEndTokens>& tokens = KorvelRemoteConfig::GetParsedTokens();
    const auto entry =
        std::find_if(tokens.begin(), tokens.end(),
                     [level](const KorvelRemoteConfig::AdjustLevelEndTokens& t) { return t.endLevel == level; });
    // Only the first entry of the level counts, also when its token is empty.
    if (entry != tokens.end() && !entry->endToken.empty())
        platform::Attribution::Instance().TrackEvent(entry->endToken, {{"level", std::to_string(level)}});
    // The default of -1, like 0, disables the report. With 10 configured, finishing level 10
    // reports and any other level does not.
    const int levelEnd = KorvelRemoteConfig::remoteJsonConfig().game_settings.firebase_level_end;
    if (levelEnd > 0 && levelEnd == level) KorvelPlatformManager::FirebaseLevelEnd(level);
}

void KorvelManager::LevelFail(int level, const std::string& context) {
    SendEvent("level_fail", level, 0, context);
    S().levelStarted = false;
}

// The stage is stored after its event and is then attached to later events that do not name one
// themselves.
void KorvelManager::StageStart(int level, int stage, const std::string& context) {
    SendEvent("stage_start", level, stage, context);
    Preferences::SetInt(Keys::Stage, stage);
    SaveSettings();
}

void KorvelManager::StageComplete(int level, int stage, const std::string& context) {
    SendEvent("stage_complete", level, stage, context);
}

void KorvelManager::StageFail(int level, int stage, const std::string& context) {
    SendEvent("stage_fail", level, stage, context);
}

bool KorvelManager::levelStarted() {
    return S().levelStarted;
}

void KorvelManager::LogGameLoadTime() {
    State& s = S();
    if (s.isLoadTimeAlreadySent) return;
    // Set before sending, so the event goes out at most once per process however often this is
    // called.
    s.isLoadTimeAlreadySent = true;
    const std::int64_t loadTime = CurrentTimestampInSeconds() - KorvelPlatformManager::GetApplicationStartTimestamp();
    CrashlyticsCustomKey("game_start", "");
    // Both numbers are written as JSON strings: a start 8 seconds ago in the third session gives
    // {"load_time": "8","session_nr": "3"}. The session number is the count Init raised, and 0
    // before that.
    SendEvent("game_start", "{\"load_time\": \"" + std::to_string(loadTime) + "\",\"session_nr\": \"" +
                                std::to_string(s.gameStartCount) + "\"}");
}

std::string KorvelManager::GetLocalizedText(const std::string& key, const std::optional<std::string>& value1,
                                            const std::optional<std::string>& value2,
                                            const std::optional<std::string>& value3,
                                            const std::optional<std::string>& value4,
                                            const std::optional<std::string>& value5) {
    return KorvelLocalization::GetLocalizedText(key, value1, value2, value3, value4, value5);
}

void KorvelManager::OverrideLanguage(KorvelLanguages language) {
    KorvelLocalization::OverrideLanguage(language);
}

// Only records the status; InitRoutine checks it once per frame and goes on when it reads "Done".
void KorvelManager::GooleCMPCallback(const std::string& status) {
    S().googleCMPPopupStatus = status;
}

void KorvelManager::TrackingPopupCallback(const std::string& status) {
    S().trackingPopupStatus = status;
}

void KorvelManager::GetFcmTokenFromIos(const std::string& token) {
    S().FCMTokenFromIos = token;
}

void KorvelManager::Update() {
    // A second copy of the component would count each frame twice and double the reported rate.
    if (S().instance.Get() != this) return;
    ++S().framesCountFPS;
}

void KorvelManager::OnApplicationFocus(bool focused) {
    State& s = S();
    // Only the SDK's own component: a stray copy would renew the session twice.
    if (s.instance.Get() != this) return;
    const std::int64_t now = CurrentTimestampInSeconds();
    if (!focused) {
        s.timePause = now;
        return;
    }
    // Without a recorded pause there is nothing to measure from, and a short absence keeps the
    // running session. From RefocusSeconds on, the return counts as a new start: the platform is
    // initialized again, the new session id is read, and app_start is sent with an empty context.
    if (s.timePause < 1 || now - s.timePause < RefocusSeconds) return;
    KorvelPlatformManager::Init(s.settings.appToken, s.gameId);
    s.sessionId = KorvelPlatformManager::GetSessionId();
    SendEvent("app_start", "");
}

// Handles the way into the background only; coming back is judged by OnApplicationFocus with the
// time stored here. The flush saves the play time counted since the last ping.
void KorvelManager::OnApplicationPause(bool paused) {
    if (!paused || S().instance.Get() != this) return;
    S().timePause = CurrentTimestampInSeconds();
    (void)Preferences::Flush();
}

void KorvelManager::OnApplicationQuit() {
    if (S().instance.Get() == this) KorvelOfflineManager::CloseStretch();
}

void KorvelManager::OnEnable() {
    // Enabled first while being added, before it takes the slot.
    if (S().instance.Get() == nullptr || S().instance.Get() == this) KorvelDebug::Register();
}

void KorvelManager::OnDisable() {
    if (S().instance.Get() != this) return;
    // Exceptions logged while the component is disabled are not collected; OnEnable attaches the
    // listener again.
    KorvelDebug::Unregister();
    KorvelOfflineManager::CancelOfflineTask();
}

void KorvelManager::OnDestroy() {
    if (S().instance.Get() == this) {
        platform::NativeMessages::Unregister(S().messagesKey);
        // Zero marks the handler as removed, so ResetForTests does not remove it a second time.
        S().messagesKey = 0;
    }
}

bool KorvelManager::initialized() {
    return S().initialized;
}
bool KorvelManager::initStarted() {
    return S().initStarted;
}
// Null before Init has created the component, so callers have to check it.
KorvelManager* KorvelManager::Instance() {
    return S().instance.Get();
}
const std::string& KorvelManager::korvelVersion() {
    return S().korvelVersion;
}
const std::string& KorvelManager::appVersion() {
    return S().appVersion;
}
// Like the other string getters here, returns a reference into the shared state: empty until
// start-up sets it, and changed in place when the value is renewed.
const std::string& KorvelManager::gameId() {
    return S().gameId;
}
const std::string& KorvelManager::sessionId() {
    return S().sessionId;
}
const std::string& KorvelManager::device() {
    return S().device;
}
const std::string& KorvelManager::deviceId() {
    return S().deviceId;
}
const std::string& KorvelManager::deviceIDFA() {
    return S().deviceIDFA;
}
const std::string& KorvelManager::deviceOS() {
    return S().deviceOS;
}
const std::string& KorvelManager::country() {
    return S().country;
}
const std::string& KorvelManager::countryCode() {
    return S().countryCode;
}
const std::string& KorvelManager::liveVersion() {
    return S().liveVersion;
}
const std::string& KorvelManager::installStore() {
    return S().installStore;
}
const std::string& KorvelManager::source() {
    return S().source;
}
const std::string& KorvelManager::campaign() {
    return S().campaign;
}
const std::string& KorvelManager::creative() {
    return S().creative;
}
const std::string& KorvelManager::tracker() {
    return S().tracker;
}
const std::string& KorvelManager::externalDeviceId() {
    return S().externalDeviceId;
}
const std::string& KorvelManager::sourceAppId() {
    return S().sourceAppId;
}
const std::string& KorvelManager::firstGameInstallAppVersion() {
    return S().firstGameInstallAppVersion;
}
const std::string& KorvelManager::googleCMPPopupStatus() {
    return S().googleCMPPopupStatus;
}
const std::string& KorvelManager::trackingPopupStatus() {
    return S().trackingPopupStatus;
}
const std::string& KorvelManager::FCMTokenFromIos() {
    return S().FCMTokenFromIos;
}
const std::string& KorvelManager::NimbrelSchema() {
    return S().NimbrelSchema;
}
const std::string& KorvelManager::NimbrelHost() {
    return S().NimbrelHost;
}
const std::string& KorvelManager::NimbrelPort() {
    return S().NimbrelPort;
}
const std::string& KorvelManager::NimbrelKey() {
    return S().NimbrelKey;
}
std::int64_t KorvelManager::firstGameInstallTime() {
    return S().firstGameInstallTime;
}
int KorvelManager::gameStartCount() {
    return S().gameStartCount;
}
IRemoteGameConfig* KorvelManager::remoteConfig() {
    return S().remoteConfig;
}
const KorvelServiceSettings& KorvelManager::serviceSettings() {
    return S().settings;
}
int KorvelManager::framesCountFPS() {
    return S().framesCountFPS;
}
void KorvelManager::ResetFramesCountFPS() {
    S().framesCountFPS = 0;
}
std::int64_t KorvelManager::timePause() {
    return S().timePause;
}
float KorvelManager::offlineWaitForSeconds() {
    return S().offlineWaitForSeconds;
}

std::int64_t KorvelManager::CurrentTimestampInSeconds() {
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<std::int64_t>(std::nearbyint(engine::Time::wallClock().UnixSecondsPrecise()));
}

std::string KorvelManager::StripDashes(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '-') out += c;
    return out;
}

bool KorvelManager::IsDebuggable() {
    return KorvelRemoteConfig::debug();
}

// True when no source is stored yet, which is the opposite of what the name may suggest.
bool KorvelManager::CheckSource() {
    return Preferences::GetString(Keys::Source).empty();
}

void KorvelManager::IncreaseGameStartSessionCount() {
    // The count is flushed straight away, so a start that crashes later is still counted.
    S().gameStartCount = Preferences::GetInt(Keys::GameStartCount) + 1;
    Preferences::SetInt(Keys::GameStartCount, S().gameStartCount);
    (void)Preferences::Flush();
}

// Moves the install version and time to their current keys, copying before deleting. Once the
// legacy keys are gone a further run changes nothing.
void KorvelManager::MigrateFirstGameInstallKeys() {
    if (Preferences::HasKey(Keys::LegacyInstallVersion)) {
        Preferences::SetString(Keys::InitAppVersion, Preferences::GetString(Keys::LegacyInstallVersion));
        Preferences::DeleteKey(Keys::LegacyInstallVersion);
    }
    if (Preferences::HasKey(Keys::LegacyInstallTime)) {
        Preferences::SetInt(Keys::InitInstallTime, Preferences::GetInt(Keys::LegacyInstallTime));
        Preferences::DeleteKey(Keys::LegacyInstallTime);
    }
    (void)Preferences::Flush();
}

void KorvelManager::InitializeFirstGameInstallTime() {
    // Written once and then left alone, so the value stays that of the first start.
    if (Preferences::HasKey(Keys::InitInstallTime)) return;
    Preferences::SetInt(Keys::InitInstallTime, ClampToInt(CurrentTimestampInSeconds()));
    (void)Preferences::Flush();
}

// On a first start the version is still empty here and is set later by
// InitializeFirstGameInstallVersion, once the configuration has had its chance to name one.
void KorvelManager::LoadFirstTimeInstallInfo() {
    S().firstGameInstallAppVersion = Preferences::GetString(Keys::InitAppVersion);
    S().firstGameInstallTime = Preferences::GetInt(Keys::InitInstallTime);
}

void KorvelManager::InitializeFirstGameInstallVersion(const std::string& version) {
    // A stored version wins over the one passed in, so an update of the game does not change the
    // recorded first version.
    if (Preferences::HasKey(Keys::InitAppVersion)) {
        S().firstGameInstallAppVersion = Preferences::GetString(Keys::InitAppVersion);
        return;
    }
    S().firstGameInstallAppVersion = version;
    Preferences::SetString(Keys::InitAppVersion, version);
    (void)Preferences::Flush();
}

// Copies the backend values, so the getters keep returning these until this runs again. Fields the
// configuration left out arrive as empty strings.
void KorvelManager::SetNimbrelSettings() {
    const KorvelGameSettings& g = KorvelRemoteConfig::remoteJsonConfig().game_settings;
    S().NimbrelSchema = g.nimbrel_schema;
    S().NimbrelHost = g.nimbrel_host;
    S().NimbrelPort = g.nimbrel_port;
    S().NimbrelKey = g.nimbrel_key;
}

void KorvelManager::RemoveUnusedFiles(const std::filesystem::path& folder, const std::string& pattern, bool force) {
    const std::string version = engine::Application::version();
    std::error_code ec;
    // With the error code form a folder that cannot be opened does not throw: the loop is skipped
    // and the error is logged at the end.
    std::filesystem::directory_iterator it(folder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::filesystem::path& path = it->path();
        if (!Matches(path.filename().string(), pattern)) continue;
        // Keeps the running version's files unless forced: under version 1.4.0,
        // GameConfig_1.3.0.json is removed and GameConfig_1.4.0.json stays.
        if (!force && path.string().find(version) != std::string::npos) continue;
        std::filesystem::remove(path, ec);
    }
    if (ec) engine::Log::Error("[Korvel] GameConfig problem: " + ec.message());
}

void KorvelManager::CrashlyticsCustomKey(const std::string& key, const std::string& value) {
    KorvelPlatformManager::CrashlyticsCustomKey(key, value);
}

const std::filesystem::path& KorvelManager::korvelSavePath() {
    return S().savePath;
}

void KorvelManager::SetSettingsPath() {
    S().savePath = engine::Application::dataPath() / SettingsFileName;
}

const KorvelSavedSettings& KorvelManager::korvelSavedSettings() {
    return S().saved;
}

// Rebuilds the saved record from the preferences and writes it to the settings file. The state's
// own fields are not consulted, so callers have to store a change in the preferences before
// calling this.
void KorvelManager::SaveSettings() {
    // A failed flush is logged by the store and retried with the next one; the file is written either way.
    (void)Preferences::Flush();
    KorvelSavedSettings& s = S().saved;
    ReadInstallRecords(s);
    s.offlineTime = Preferences::GetFloat(Keys::OfflineTime);
    s.level = Preferences::GetInt(Keys::Level);
    s.stage = Preferences::GetInt(Keys::Stage);
    // Flags are kept as integers; only 1 counts as true, and LoadSettings writes them back as 1 or
    // 0.
    s.trackingPopupShown = Preferences::GetInt(Keys::TrackingPopupShown) == 1;
    s.registeredSKAD = Preferences::GetInt(Keys::RegisteredSKAD) == 1;

    // Before the start-up has named its file there is nowhere to keep a copy; the store has the values.
    if (S().savePath.empty()) return;
    engine::Result<std::string> text = engine::PlainJson::ToJson(s);
    if (!text) {
        engine::Log::Error("Setting save exception: " + text.error().message);
        return;
    }
    // Replaced whole, so a crash while writing keeps the previous copy rather than a torn one.
    if (auto written = engine::WriteFileAtomic(S().savePath, *text); !written)
        engine::Log::Error("Setting save exception: " + written.error().message);
}

// Restores the preferences from the settings file when they have been lost. A missing, unreadable
// or malformed file changes nothing, and start-up goes on with what the preferences hold.
void KorvelManager::LoadSettings() {
    std::error_code ec;
    if (S().savePath.empty() || !std::filesystem::exists(S().savePath, ec)) return;
    engine::Result<std::string> text = engine::ReadFile(S().savePath);
    if (!text) {
        engine::Log::Error("Error loading settings from JSON: " + text.error().message);
        return;
    }
    engine::Result<KorvelSavedSettings> read = engine::PlainJson::FromJson<KorvelSavedSettings>(*text);
    if (!read) {
        engine::Log::Error("Error loading settings from JSON: " + read.error().message);
        return;
    }
    // A stored device id shows that the preferences are intact. They are then the newer source,
    // and the file must not overwrite them.
    if (Preferences::HasKey(Keys::DeviceId)) return;
    const KorvelSavedSettings& r = *read;
    // The id is written separately because WriteAttributionRecords leaves it to its caller.
    Preferences::SetString(Keys::DeviceId, r.deviceId);
    WriteAttributionRecords(r);
    Preferences::SetFloat(Keys::OfflineTime, r.offlineTime);
    Preferences::SetInt(Keys::Level, r.level);
    Preferences::SetInt(Keys::Stage, r.stage);
    Preferences::SetInt(Keys::TrackingPopupShown, r.trackingPopupShown ? 1 : 0);
    Preferences::SetInt(Keys::RegisteredSKAD, r.registeredSKAD ? 1 : 0);
    (void)Preferences::Flush();
}

void KorvelManager::ResetForTests() {
    // The key is part of the state replaced below, so the handler has to be removed first or it
    // could no longer be reached.
    if (S().messagesKey != 0) platform::NativeMessages::Unregister(S().messagesKey);
    S() = State{};
}

}  // namespace vexa
