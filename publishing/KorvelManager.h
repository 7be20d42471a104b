// The publishing SDK's core: its process-wide state, the start-up that runs once before the first scene, the
// settings file it keeps beside the preference store, and the component on "[Korvel]" that hosts its routines,
// counts frames and hears focus, pause and the native plugin's messages.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "publishing/IRemoteGameConfig.h"
#include "publishing/KorvelLanguages.h"
#include "publishing/KorvelSavedSettings.h"
#include "publishing/KorvelServiceSettings.h"

namespace vexa {

class KorvelManager : public engine::Component {
public:
    static constexpr const char* SettingsFileName = "KorvelSettings.json";
    static constexpr const char* ObjectName = "[Korvel]";
    static constexpr const char* SourceVersion = "14-07-2025";
    // A return to the game after this long away starts a new native session.
    static constexpr std::int64_t RefocusSeconds = 120;

    // Prepares the device records and starts the start-up routine; once per process, later calls do nothing.
    static void Init(const std::string& gameId, IRemoteGameConfig* remoteConfig,
                     const KorvelServiceSettings& settings = {});
    // Start-up has finished; events are dropped before.
    static bool initialized();
    static bool initStarted();
    static KorvelManager* Instance();

    static const std::string& korvelVersion();
    static const std::string& appVersion();
    static const std::string& gameId();
    static const std::string& sessionId();
    static const std::string& device();
    static const std::string& deviceId();
    static const std::string& deviceIDFA();
    static const std::string& deviceOS();
    static const std::string& country();
    static const std::string& countryCode();
    static const std::string& liveVersion();
    static const std::string& installStore();
    static const std::string& source();
    static const std::string& campaign();
    static const std::string& creative();
    static const std::string& tracker();
    static const std::string& externalDeviceId();
    static const std::string& sourceAppId();
    static const std::string& firstGameInstallAppVersion();
    static std::int64_t firstGameInstallTime();
    static int gameStartCount();
    static const std::string& googleCMPPopupStatus();
    static const std::string& trackingPopupStatus();
    static const std::string& FCMTokenFromIos();
    static const std::string& NimbrelSchema();
    static const std::string& NimbrelHost();
    static const std::string& NimbrelPort();
    static const std::string& NimbrelKey();
    static IRemoteGameConfig* remoteConfig();
    static const KorvelServiceSettings& serviceSettings();
    static int framesCountFPS();
    static void ResetFramesCountFPS();
    static std::int64_t timePause();
    // How long the backend must stay unreachable before offline tracking books the time.
    static float offlineWaitForSeconds();

    // UTC seconds since 1970, rounded to the nearest second with halves to even; 64-bit, so it holds past 2038.
    static std::int64_t CurrentTimestampInSeconds();
    static std::string StripDashes(const std::string& text);
    static bool IsDebuggable();
    static bool CheckSource();

    // The settings file in the application's data folder.
    static const std::filesystem::path& korvelSavePath();
    static void SetSettingsPath();
    static const KorvelSavedSettings& korvelSavedSettings();
    // Flushes the preferences, then copies the twelve values into the settings file, replacing it whole.
    static void SaveSettings();
    // When the preferences have lost the device id and the file is there, writes the file's values back.
    static void LoadSettings();

    static void IncreaseGameStartSessionCount();
    static void MigrateFirstGameInstallKeys();
    static void InitializeFirstGameInstallTime();
    static void LoadFirstTimeInstallInfo();
    static void InitializeFirstGameInstallVersion(const std::string& version);
    static void SetNimbrelSettings();
    // Deletes the folder's files whose names match `pattern` ('*' and '?'), unless their path holds the
    // application's version text; all of them when `force` is set.
    static void RemoveUnusedFiles(const std::filesystem::path& folder, const std::string& pattern, bool force);
    static void CrashlyticsCustomKey(const std::string& key, const std::string& value);

    // The attribution SDK's own device id, kept in memory until the next attribution stores it.
    static void SetExternalDeviceId(const std::string& id);
    // Once start-up has finished: the install's attribution into the state, the preferences and the settings file.
    static void SendAttribution(const std::string& source, const std::string& campaign, const std::string& creative,
                                const std::string& trackerToken, const std::string& externalDeviceId,
                                const std::string& adGroup);
    // The same for a conversion-data dictionary: its "media_source" (else "af_status") and "campaign".
    static void SendConversionData(const std::map<std::string, std::string>& data, const std::string& rawText);

    // Events with the saved level and stage, batched unless said otherwise.
    static void SendEvent(const std::string& name, const std::string& context, bool batchMode = true);
    static void SendEvent(const std::string& name, int level, int stage, const std::string& context);
    // Sent once start-up has finished, so it is not lost like an event sent before.
    static void SendEventAfterInit(const std::string& name, const std::string& context);
    static void SendFPSEvent(const std::string& name, int level, int stage, const std::string& fps);
    static void SendAdEvent(const std::string& name, const std::string& placement, const std::string& adNetwork,
                            const std::string& networkPlacementID, double revenue, const std::string& context,
                            bool batchMode);
    static void SendAdEvent(const std::string& name, const std::string& placement, const std::string& context,
                            bool batchMode);
    static void SendEventPromoShow(const std::string& promotedAppName, const std::string& placement);
    static void SendEventPromoClick(const std::string& promotedAppName, const std::string& placement);
    // Texts go into these contexts escaped, so a quote in a place or a world name cannot break the record.
    static void SoftIncome(int amount, int total, const std::string& place);
    static void SoftOutcome(int amount, int total, const std::string& place);
    static void HardIncome(int amount, int total, const std::string& place);
    static void HardOutcome(int amount, int total, const std::string& place);
    static void ProgressionStart(const std::string& world, const std::string& stage, int seq);
    static void ProgressionCompleted(const std::string& world, const std::string& stage, int seq, int duration);
    static void ProgressionFailed(const std::string& world, const std::string& stage, int seq);

    // Level and stage progress, sent with the level and stage given; a level start or end also sends a ping.
    static void LevelStart(int level, const std::string& context);
    static void LevelComplete(int level, const std::string& context);
    static void LevelFail(int level, const std::string& context);
    static void StageStart(int level, int stage, const std::string& context);
    static void StageComplete(int level, int stage, const std::string& context);
    static void StageFail(int level, int stage, const std::string& context);
    static bool levelStarted();
    // "game_start" with the seconds since the process started, once per run.
    static void LogGameLoadTime();
    // "[a,b,c]".
    static std::string FpsList(const std::vector<int>& samples);

    // The SDK's localized texts (see KorvelLocalization).
    static std::string GetLocalizedText(const std::string& key, const std::optional<std::string>& value1 = std::nullopt,
                                        const std::optional<std::string>& value2 = std::nullopt,
                                        const std::optional<std::string>& value3 = std::nullopt,
                                        const std::optional<std::string>& value4 = std::nullopt,
                                        const std::optional<std::string>& value5 = std::nullopt);
    static void OverrideLanguage(KorvelLanguages language);

    // The native plugin's messages to "[Korvel]".
    void GooleCMPCallback(const std::string& status);
    void TrackingPopupCallback(const std::string& status);
    void GetFcmTokenFromIos(const std::string& token);

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    // An offline stretch still open is booked, for the next run to report.
    void OnApplicationQuit() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<KorvelManager>& t);
    static void ResetForTests();

private:
    engine::Routine InitRoutine();
    engine::Routine CheckIdfa();
    engine::Routine SendEventAfterInitRoutine(std::string name, std::string context);
    engine::Routine SendAttributionRoutine(std::string source, std::string campaign, std::string creative,
                                           std::string tracker, std::string externalDeviceId, std::string adGroup);
    engine::Routine SendConversionDataRoutine(std::map<std::string, std::string> data, std::string rawText);
    // Every second of real time, also at time scale 0: play time, a frame-rate sample, and a "ping" every 20 ticks
    // or when a level starts or ends.
    engine::Routine PingRoutine();
};

}  // namespace vexa
