// The SDK's wrapper of the ad-mediation SDK: starts it once the configuration is in, keeps one rewarded ad loaded
// with a growing retry wait, shows it for a placement the configuration has not switched off, answers the caller
// once, sends an event for every step of a rewarded ad and reports its revenue. No interstitial or banner is ever
// loaded. The component on "[Ads]" only hosts the routines.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "platform/AdMediationTypes.h"

namespace vexa {

class KorvelAds : public engine::Component {
public:
    static constexpr const char* ObjectName = "[Ads]";
    static constexpr const char* EmptyPlacement = "rew_placement_empty";
    static constexpr float TimeBetweenFetch = 35.0f;
    static constexpr float FetchDelayStep = 5.0f;
    // Some SDKs tell of the reward just after the close; an answer waits this long for it before it says no.
    static constexpr float RewardGraceSeconds = 0.5f;
    static constexpr int RevenueBatch = 10;

    // Once per run, after the configuration is in: creates "[Ads]" and starts the set-up.
    static void Init();
    static bool RewardedAvailable(const std::string& placement);
    // The callback runs once: true only when the reward came; false at once when no ad can be shown.
    static void ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback);
    static bool DontShowAdsByPlacement(const std::string& placement);

    // The paid-ads aggregate kept in the preferences.
    static void LoadRevenueData();
    static void SaveRevenueData();
    static bool CountWatchedAds(const std::string& placement);
    static void LogAggregatedAdRevenue(const platform::AdInfo& ad);

    // Event contexts.
    static std::string LoadContext(const platform::AdInfo& ad);
    static std::string AdContext(const platform::AdInfo& ad);
    static std::string ErrorContext(const platform::AdError& error);
    static std::string SerializeErrorData(const platform::AdError& error);
    static std::string WaterfallInfo(const platform::AdWaterfall& waterfall);
    // Revenue per thousand impressions, as text.
    static std::string RevenueCpm(double revenue);
    // The shortest text that reads back as the same number, with a point whatever the locale.
    static std::string DecimalText(double value);

    static bool adsSdkInitialized();
    static bool rewardedFetching();
    static bool rewardedFetched();
    static bool rewardedShowing();
    static float fetchRewardDelay();
    static int watchedAdsCounter();
    static int counterForAdsRevenue();
    static double sumAdsRewarded();

    static void Reflect(engine::TypeBuilder<KorvelAds>& t);
    static void ResetForTests();

private:
    engine::Routine SetupRoutine();
    engine::Routine FetchRewardedDelay(int generation);
    engine::Routine AmazonRewardedWait();
    engine::Routine AnswerAfterGrace(int show);
    static void InitializeAmazon();
    static void InitRewarded();
    static void StartRetryLoop();
    static void FetchRewarded();
    static void SendNetworkSdkInfo();
    static void Answer(bool result);
};

}  // namespace vexa
