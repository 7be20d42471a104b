// The publishing SDK's one entry point as the game calls it; every operation forwards to the SDK's parts and the
// facade keeps no state of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "publishing/IRemoteGameConfig.h"
#include "publishing/KorvelCrossPromoData.h"
#include "publishing/KorvelInfo.h"
#include "publishing/KorvelServiceSettings.h"

namespace vexa {

class Korvel {
public:
    // Starts the SDK once, before the first scene; the record is filled in place by the configuration download.
    static void Init(const std::string& gameId, IRemoteGameConfig* remoteConfig,
                     const KorvelServiceSettings& settings = {});

    static bool initialized();
    static const std::string& appVersion();
    static IRemoteGameConfig* remoteConfig();
    static bool debug();
    static const std::string& NimbrelSchema();
    static const std::string& NimbrelHost();
    static const std::string& NimbrelPort();
    static const std::string& NimbrelKey();
    // The cross-promotion list once it is ready; none before.
    static const KorvelCrossPromoData* CrossPromoData();
    static bool CrosspromoAvailable();
    static const KorvelInfo& info();

    // The game's own events: dropped while the configuration turns custom events off.
    static void SendEvent(const std::string& eventName, const std::string& context);
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
    static void SendEventPromoShow(const std::string& promotedAppName, const std::string& placement);
    static void SendEventPromoClick(const std::string& promotedAppName, const std::string& placement);
    static void LevelStart(int level, const std::string& context);
    static void LevelComplete(int level, const std::string& context);
    static void LevelFail(int level, const std::string& context);
    static void StageStart(int level, int stage, const std::string& context);
    static void StageComplete(int level, int stage, const std::string& context);
    static void StageFail(int level, int stage, const std::string& context);
    static void SoftIncome(int amount, int total, const std::string& place);
    static void SoftOutcome(int amount, int total, const std::string& place);
    static void HardIncome(int amount, int total, const std::string& place);
    static void HardOutcome(int amount, int total, const std::string& place);
    static void ProgressionStart(const std::string& world, const std::string& stage, int seq);
    static void ProgressionFailed(const std::string& world, const std::string& stage, int seq);
    static void ProgressionCompleted(const std::string& world, const std::string& stage, int seq, int duration);

    // The game shows no interstitials: nothing is shown and the answer is false; the close callback runs at once.
    static bool ShowInterstitial(const std::string& placement);
    static bool ShowInterstitial(const std::string& placement, const std::function<void()>& onClosed);
    static bool InterstitialAvailable(const std::string& placement);

    static bool RewardedAvailable(const std::string& placement);
    // "rew_pre" when a rewarded ad is there for the placement, else "rew_nofill".
    static void RewardedButtonActive(const std::string& placement);
    // The callback learns once whether the player earned the reward; false at once when no ad can be shown.
    static void ShowRewarded(const std::string& placement, std::function<void(bool)> callback);
    static void ShowGDPRPopup();

    // Unix seconds from the time service (64-bit), or -1: `onDone` runs once on the main thread, never inside this
    // call, within the service's time limit. Nothing waits for the answer.
    static void GetServerTime(std::function<void(std::int64_t)> onDone);
    // The store's rating dialog, shown by the SDK's native plugin.
    static void ShowRatePopup();
    static void LogGameLoadTime();
    static void CrashlyticsCustomKey(const std::string& key, const std::string& value);
    static void LogException(const std::string& message, const std::string& stackTrace);
};

}  // namespace vexa
