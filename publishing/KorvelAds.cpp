/*
 * Runs rewarded ads from setup to answer: it starts the mediation SDK, keeps an ad loaded, shows
 * it on request and tells the caller whether the reward was earned. SetupRoutine waits for
 * configuration and SDK, InitRewarded hooks up the SDK's notices, and StartRetryLoop fetches until
 * an ad is there. Notices, routines and show calls meet in one shared State, whose fetching,
 * fetched and showing flags decide what may happen next. Each rewarded notice also sends an
 * analytics event, and paid revenue goes on to attribution and, when enabled, to Firebase.
 */
#include "publishing/KorvelAds.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <map>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentSlot.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/reflect/Reflect.h"
#include "platform/AdMediation.h"
#include "platform/Attribution.h"
#include "publishing/KorvelManager.h"
#include "publishing/KorvelPlatformManager.h"
#include "publishing/KorvelPrefKeys.h"
#include "publishing/KorvelRemoteConfig.h"

namespace vexa {
namespace {

using engine::Preferences;
using Keys = KorvelPrefKeys;

// Fetching and fetched follow the load notices, while showing lasts from ShowRewarded to the
// hidden or failed notice. A callback still held with showing off means that the ad has closed and
// its reward may yet arrive.
struct State {
    engine::ComponentSlot<KorvelAds> instance;
    bool initStarted = false;
    bool adsSdkInitialized = false;
    // The rewarded unit's notices are heard; before, a ready answer of the SDK is not this wrapper's ad.
    bool rewardedSetUp = false;
    float fetchRewardDelay = 0.0f;
    int rewardedFetchCount = 0;
    // The last stored counter that was raised, for rewarded or interstitial ads, whichever
    // CountWatchedAds matched.
    int watchedAdsCounter = 0;
    std::function<void(bool)> showRewardedCallback;
    bool rewarded = false;
    bool rewardedFetching = false;
    bool rewardedFetched = false;
    bool rewardedShowing = false;
    std::string rewardedPlacement;
    std::string rewardedVideoAdUnits;
    bool isAmazonEnabled = false;
    bool isAmazonRewardedInitialized = false;
    // Empty means the bid succeeded: a failure stores at least its code and a colon.
    std::string amazonRewardedError;
    int counterForAdsRevenue = 0;
    double sumAdsRewarded = 0.0;
    // The running retry loop; an older one ends when it wakes.
    int loopGeneration = 0;
    // Each show's number, so a late answer of an earlier show changes nothing.
    int show = 0;
};

// The object never moves and a reset assigns into it, so references that routines keep across
// their waits stay valid.
State& S() {
    static State state;
    return state;
}

const engine::ProcessReset reset{[] { KorvelAds::ResetForTests(); }};
const engine::TypeRegistrar<KorvelAds> registrar("KorvelAds");

platform::IAdMediation& Mediation() {
    return platform::AdMediation::Instance();
}

const KorvelRemoteJSONConfig& Config() {
    return KorvelRemoteConfig::remoteJsonConfig();
}

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
               // The casts matter: tolower is undefined for a negative char, which bytes beyond
               // ASCII can be.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

std::string Compact(const nlohmann::ordered_json& json) {
    // One line without indentation. Bytes that are not valid UTF-8 become replacement characters;
    // the library's default would throw, and these texts come from ad networks.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Returns the raised value and flushes at once, so a count is not lost if the app is killed after
// the ad.
int IncrementCounter(const char* key) {
    const int value = Preferences::GetInt(key) + 1;
    Preferences::SetInt(key, value);
    (void)Preferences::Flush();
    return value;
}

}  // namespace

void KorvelAds::Reflect(engine::TypeBuilder<KorvelAds>&) {}

void KorvelAds::Init() {
    State& s = S();
    // A second call does nothing, so there is one component and one setup routine per run.
    if (s.initStarted) return;
    s.initStarted = true;
    engine::SceneObject* object = engine::SceneObject::Create(ObjectName);
    engine::SceneObject::DontDestroyOnLoad(object);
    KorvelAds* ads = object->AddComponent<KorvelAds>();
    s.instance.Replace(ads);
    ads->StartRoutine(ads->SetupRoutine());
}

engine::Routine KorvelAds::SetupRoutine() {
    State& s = S();
    // The ad unit and the bidding id both come from the configuration, so nothing is read before
    // it is ready.
    co_await engine::WaitUntil([] { return KorvelRemoteConfig::initialized(); });
    s.rewardedVideoAdUnits = Config().ad_internals.rewarded_id;
    InitializeAmazon();

    platform::IAdMediation& mediation = Mediation();
    // Set before Initialize, so a notice that arrives during that call is not missed.
    mediation.SetInitializedCallback([] { S().adsSdkInitialized = true; });
    mediation.SetSdkKey(KorvelManager::serviceSettings().mediationSdkKey);
    mediation.Initialize();
    mediation.SetVerboseLogging(false);
    // Waits for both the callback's flag and the SDK's own word, so later steps do not start on
    // one signal alone.
    co_await engine::WaitUntil([] { return S().adsSdkInitialized && Mediation().IsInitialized(); });

    KorvelManager::CrashlyticsCustomKey("applovin_init", "");
    co_await engine::WaitUntil([] { return KorvelManager::initialized(); });
    if (KorvelRemoteConfig::mediation_debugger()) Mediation().ShowMediationDebugger();
    SendNetworkSdkInfo();
    const KorvelGameInternals& internals = Config().internals;
    if (internals.rewarded_enabled) InitRewarded();
    // The switch picks which of two flags counts. With version settings on, a false
    // ad_internals.banner_enabled sends the event even if internals.banner_enabled is true.
    const bool bannerEnabled =
        internals.use_banner_version_settings ? Config().ad_internals.banner_enabled : internals.banner_enabled;
    if (!bannerEnabled) KorvelManager::SendEvent("banner_disabled", "Banner disabled in remote config.");
}

void KorvelAds::InitializeAmazon() {
    State& s = S();
    const std::string& appId = Config().ad_internals.amazon_app_id;
    // An empty app id turns bidding off. InitRewarded reads the same flag to decide whether the
    // first fetch waits for a bid.
    s.isAmazonEnabled = !appId.empty();
    if (!s.isAmazonEnabled) return;
    Mediation().InitializeBidding(appId);
    KorvelManager::SendEvent("amazon_init", "");
}

void KorvelAds::InitRewarded() {
    State& s = S();
    platform::RewardedAdCallbacks callbacks;
    callbacks.loaded = [](const std::string&, const platform::AdInfo& ad) {
        State& st = S();
        st.rewardedFetching = false;
        st.rewardedFetched = true;
        // The next retry loop starts with no delay, since the wait is this count times the step.
        st.rewardedFetchCount = 0;
        KorvelManager::SendAdEvent("rew_loaded", "", ad.networkName, ad.networkPlacement, ad.revenue, LoadContext(ad),
                                   false);
        KorvelManager::SendEvent("waterfall_info_rew_loaded", WaterfallInfo(ad.waterfall));
    };
    callbacks.loadFailed = [](const std::string&, const platform::AdError& error) {
        State& st = S();
        // No new loop is started here: the running one goes on while fetched is false, and
        // clearing fetching lets its next round load again.
        st.rewardedFetching = false;
        st.rewardedFetched = false;
        KorvelManager::SendAdEvent("rew_not_loaded", "", ErrorContext(error), false);
        KorvelManager::SendEvent("waterfall_info_rew_not_loaded", WaterfallInfo(error.waterfall));
        st.rewardedPlacement.clear();
    };
    callbacks.displayFailed = [](const std::string&, const platform::AdError& error, const platform::AdInfo&) {
        State& st = S();
        // The state is back to idle before the caller hears of it, so a caller that fails cannot leave it stuck.
        st.rewardedFetched = false;
        st.rewardedShowing = false;
        KorvelManager::SendAdEvent("rew_show_failed", "", SerializeErrorData(error), false);
        // The earlier loop ended when this ad was loaded, so a new one has to fetch the
        // replacement.
        StartRetryLoop();
        Answer(false);
    };
    // The reward may arrive before or after the ad closes. Before, it is only noted and the hidden
    // notice answers; after, it answers here and the grace routine then finds no callback left.
    callbacks.rewardReceived = [](const std::string&, const platform::AdInfo& ad) {
        State& st = S();
        st.rewarded = true;
        KorvelManager::SendAdEvent("rew_shown", st.rewardedPlacement, ad.networkName, ad.networkPlacement, ad.revenue,
                                   st.rewardedPlacement, false);
        // The ad closed already and its answer is still waiting for this.
        if (!st.rewardedShowing && st.showRewardedCallback) Answer(true);
    };
    callbacks.hidden = [](const std::string&, const platform::AdInfo& ad) {
        State& st = S();
        KorvelManager::SendAdEvent("rew_closed", "", ad.networkName, ad.networkPlacement, ad.revenue, AdContext(ad),
                                   false);
        st.rewardedFetching = false;
        st.rewardedFetched = false;
        st.rewardedShowing = false;
        // Started after the flags are cleared, as FetchRewarded refuses to load while showing is
        // set, and before the answer, so the next ad does not depend on the caller.
        StartRetryLoop();
        if (!st.showRewardedCallback) return;
        // A reward already noted is answered at once; otherwise the answer waits for a late one.
        if (st.rewarded) {
            Answer(true);
        } else if (KorvelAds* ads = st.instance.Get()) {
            // The show's number goes along, so the routine can tell whether a newer ad has taken
            // over by the time it wakes.
            ads->StartRoutine(ads->AnswerAfterGrace(st.show));
        } else {
            // Without a component there is nothing to run the wait on, so the caller hears false
            // now and is not left hanging.
            Answer(false);
        }
    };
    callbacks.revenuePaid = [](const std::string&, const platform::AdInfo& ad) {
        State& st = S();
        KorvelManager::SendAdEvent("rew_paid", st.rewardedPlacement, ad.networkName, ad.networkPlacement, ad.revenue,
                                   AdContext(ad), false);
        platform::AdRevenueRecord record;
        record.source = "applovin_max_sdk";
        record.revenue = ad.revenue;
        record.currency = "USD";
        record.network = ad.networkName;
        record.placement = ad.placement;
        // The count is attached only when the placement names a known ad kind; otherwise the
        // counter would belong to some earlier ad.
        if (CountWatchedAds(ad.placement)) record.impressionsCount = st.watchedAdsCounter;
        platform::Attribution::Instance().TrackAdRevenue(record);
        if (Config().internals.firebase_ads_events_enabled) {
            KorvelPlatformManager::FirebaseAdRevenue(ad.format, ad.revenue, ad.networkName, ad.adUnitIdentifier);
            LogAggregatedAdRevenue(ad);
        }
    };
    callbacks.clicked = [](const std::string&, const platform::AdInfo& ad) {
        KorvelManager::SendAdEvent("rew_clicked", "", ad.networkName, ad.networkPlacement, ad.revenue, AdContext(ad),
                                   false);
    };
    Mediation().SetRewardedCallbacks(std::move(callbacks));
    // Set after the callbacks are in place: RewardedAvailable answers false until then, so no ad
    // is shown whose notices would go unheard.
    s.rewardedSetUp = true;

    const std::string& slot = Config().ad_internals.amazon_rewarded_id;
    // With no bid to wait for, fetching starts now. Otherwise AmazonRewardedWait starts it once
    // the bid request has an answer.
    if (!s.isAmazonEnabled || slot.empty()) {
        StartRetryLoop();
        return;
    }
    KorvelAds* ads = s.instance.Get();
    if (ads != nullptr) ads->StartRoutine(ads->AmazonRewardedWait());
    Mediation().RequestRewardedBid(
        slot, 320, 480,
        [](const std::string& response) {
            // The parameter is set before the flag, because the flag releases the first load and
            // that load should carry the bid.
            Mediation().SetRewardedExtraParameter(S().rewardedVideoAdUnits, "amazon_ad_response", response);
            S().isAmazonRewardedInitialized = true;
        },
        [](int code, const std::string& message) {
            const std::string error = std::to_string(code) + ": " + message;
            // A failed bid is passed on as well and releases the wait just like a success, so ads
            // are still fetched without one.
            Mediation().SetRewardedExtraParameter(S().rewardedVideoAdUnits, "amazon_ad_error", error);
            S().amazonRewardedError = error;
            S().isAmazonRewardedInitialized = true;
        });
}

engine::Routine KorvelAds::AmazonRewardedWait() {
    co_await engine::WaitUntil([] { return S().isAmazonRewardedInitialized; });
    StartRetryLoop();
    // Both outcomes start the loop above; the stored error only chooses which event is sent.
    if (S().amazonRewardedError.empty()) {
        KorvelManager::SendEvent("amazon_rew_loaded", "");
    } else {
        KorvelManager::SendEvent("amazon_rew_error", S().amazonRewardedError);
    }
}

// Raising the generation retires an earlier loop. If loop 4 is asleep when loop 5 starts, it
// wakes, sees 5 and ends without fetching, so two loops never load side by side.
void KorvelAds::StartRetryLoop() {
    State& s = S();
    KorvelAds* ads = s.instance.Get();
    if (ads == nullptr) return;
    ads->StartRoutine(ads->FetchRewardedDelay(++s.loopGeneration));
}

engine::Routine KorvelAds::FetchRewardedDelay(int generation) {
    State& s = S();
    while (!s.rewardedFetched && generation == s.loopGeneration) {
        // The wait grows with the failed attempts since the last fill and starts again from nothing after one, so
        // the reload after a watched ad is not held back by an earlier dry spell.
        s.fetchRewardDelay = std::min(static_cast<float>(s.rewardedFetchCount) * FetchDelayStep, TimeBetweenFetch);
        // With no attempts counted the wait is 0, after three it is three steps, and
        // TimeBetweenFetch is the ceiling.
        co_await engine::WaitRealSeconds(s.fetchRewardDelay);
        // Checked again because a newer loop may have started during the wait.
        if (generation != s.loopGeneration) co_return;
        FetchRewarded();
    }
}

void KorvelAds::FetchRewarded() {
    State& s = S();
    // Each of these makes a load pointless or harmful: no ad unit, an ad in hand, a load under
    // way, or an ad on screen. The loop may call at any of these times, and such a call is not
    // counted as an attempt.
    if (s.rewardedVideoAdUnits.empty() || s.rewardedFetched || s.rewardedFetching || s.rewardedShowing) return;
    KorvelManager::SendAdEvent("rew_fetch", "", "", true);
    // Set before LoadRewarded, so a notice given during that call is not overwritten afterwards.
    s.rewardedFetching = true;
    s.rewardedFetched = false;
    ++s.rewardedFetchCount;
    Mediation().LoadRewarded(s.rewardedVideoAdUnits);
}

engine::Routine KorvelAds::AnswerAfterGrace(int show) {
    co_await engine::WaitRealSeconds(RewardGraceSeconds);
    State& s = S();
    // Answers only for the show it was started for. If show 7 closed and show 8 has begun, the
    // numbers differ and show 8's callback is left alone.
    if (show == s.show && s.showRewardedCallback) Answer(s.rewarded);
}

void KorvelAds::Answer(bool result) {
    // Taken out of the state before it runs, so the caller can show another ad from inside it, and
    // a second Answer finds nothing to call. The explicit null is needed since a moved-from
    // function has no guaranteed value.
    std::function<void(bool)> callback = std::move(S().showRewardedCallback);
    S().showRewardedCallback = nullptr;
    if (!callback) return;
    // The callback is game code called from SDK notices and routines; an exception is logged here
    // and does not travel into them.
    try {
        callback(result);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[Ads] the rewarded callback failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("[Ads] the rewarded callback failed");
    }
}

bool KorvelAds::DontShowAdsByPlacement(const std::string& placement) {
    const std::vector<KorvelAdsPlacments>& list = Config().ads_placements;
    const auto entry =
        std::find_if(list.begin(), list.end(), [&](const KorvelAdsPlacments& p) { return p.placement == placement; });
    // A placement that is not listed is allowed. A listed one is blocked by any status other than
    // exactly "on", and the first entry wins if a name occurs twice.
    return entry != list.end() && entry->status != "on";
}

bool KorvelAds::RewardedAvailable(const std::string& placement) {
    const State& s = S();
    // An ad on screen is not offered again: a second show would take the first caller's answer.
    if (!s.adsSdkInitialized || !s.rewardedSetUp || s.rewardedFetching || s.rewardedShowing) return false;
    // An empty name is looked up under EmptyPlacement, so the configuration can switch off unnamed
    // placements too.
    if (DontShowAdsByPlacement(placement.empty() ? EmptyPlacement : placement)) return false;
    // The SDK has the last word on readiness; the fetched flag only steers the retry loop.
    return Mediation().IsRewardedReady(s.rewardedVideoAdUnits);
}

void KorvelAds::ShowRewarded(const std::string& placement, std::function<void(bool)> onRewardedCallback) {
    State& s = S();
    const std::string shown = placement.empty() ? EmptyPlacement : placement;
    // A refused show answers false straight away and leaves the state untouched, including an ad
    // that is on screen.
    if (!s.adsSdkInitialized || !RewardedAvailable(shown)) {
        if (onRewardedCallback) onRewardedCallback(false);
        return;
    }
    // An earlier ad's answer still waiting for a late reward is given now.
    if (s.showRewardedCallback) Answer(s.rewarded);
    // From here the grace routine of an earlier show no longer matches.
    ++s.show;
    s.rewardedPlacement = shown;
    s.rewardedShowing = true;
    KorvelManager::SendAdEvent("rew_start", shown, shown, false);
    // Stored only after the earlier answer has been given, and before the SDK is called, so a
    // failure reported during that call reaches this caller.
    s.showRewardedCallback = std::move(onRewardedCallback);
    // Cleared for each show, or the previous ad's reward would count for this one.
    s.rewarded = false;
    s.rewardedFetched = false;
    Mediation().ShowRewarded(s.rewardedVideoAdUnits, shown);
}

void KorvelAds::SendNetworkSdkInfo() {
    // The map sorts the networks by name and keeps the last entry of a repeated one. The ordered
    // JSON below then preserves that order, so the event does not depend on the SDK's listing.
    std::map<std::string, nlohmann::ordered_json> networks;
    for (const platform::MediatedNetwork& network : Mediation().AvailableNetworks()) {
        nlohmann::ordered_json versions;
        versions["AdapterVersion"] = network.adapterVersion;
        versions["SdkVersion"] = network.sdkVersion;
        networks[network.name] = versions;
    }
    nlohmann::ordered_json map = nlohmann::ordered_json::object();
    for (auto& [name, versions] : networks)
        map[name] = versions;
    nlohmann::ordered_json info;
    info["network_info"] = map;
    KorvelManager::SendEvent("networks_info", Compact(info));
}

// Writes the shortest text that reads back as the same number, with a point as separator whatever
// the locale. SaveRevenueData relies on both properties.
std::string KorvelAds::DecimalText(double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

std::string KorvelAds::RevenueCpm(double revenue) {
    // Revenue is per impression, so a thousand of them give the CPM: 0.0125 becomes "12.5".
    return DecimalText(revenue * 1000.0);
}

// Used when an ad has loaded and no placement is chosen yet, hence the waterfall's name and
// latency instead of the player's placement.
std::string KorvelAds::LoadContext(const platform::AdInfo& ad) {
    nlohmann::ordered_json json;
    json["waterfall_info_name"] = ad.waterfall.name;
    json["waterfall_info_latency"] = std::to_string(ad.waterfall.latencyMillis);
    json["network"] = ad.networkName;
    json["ad_unit_identifier"] = ad.adUnitIdentifier;
    json["network_placement"] = ad.networkPlacement;
    json["creative_identifier"] = ad.creativeIdentifier;
    json["ad_info_placement"] = ad.placement;
    json["revenue_cpm"] = RevenueCpm(ad.revenue);
    return Compact(json);
}

std::string KorvelAds::AdContext(const platform::AdInfo& ad) {
    nlohmann::ordered_json json;
    // The placement this wrapper asked to show; ad_info_placement below is the one the SDK
    // reports, and the two are kept apart.
    json["placement"] = S().rewardedPlacement;
    json["network"] = ad.networkName;
    json["ad_unit_identifier"] = ad.adUnitIdentifier;
    json["network_placement"] = ad.networkPlacement;
    json["creative_identifier"] = ad.creativeIdentifier;
    json["ad_info_placement"] = ad.placement;
    json["revenue_cpm"] = RevenueCpm(ad.revenue);
    return Compact(json);
}

// For failed loads. The latency is written as text here, as in LoadContext.
std::string KorvelAds::ErrorContext(const platform::AdError& error) {
    nlohmann::ordered_json json;
    json["error_info"] = error.text;
    json["waterfall_info_name"] = error.waterfall.name;
    json["waterfall_info_latency"] = std::to_string(error.waterfall.latencyMillis);
    return Compact(json);
}

std::string KorvelAds::SerializeErrorData(const platform::AdError& error) {
    nlohmann::ordered_json json;
    json["error_info"] = error.text;
    json["waterfall_info_name"] = error.waterfall.name;
    // For failed shows the latency is a JSON number, unlike in ErrorContext: 250 rather than
    // "250". Sharing one function would change the type in one of the events.
    json["waterfall_info_latency"] = error.waterfall.latencyMillis;
    return Compact(json);
}

std::string KorvelAds::WaterfallInfo(const platform::AdWaterfall& waterfall) {
    // Starts as an array, so a waterfall without responses is sent as [] and not as null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const platform::AdWaterfallResponse& r : waterfall.responses) {
        nlohmann::ordered_json json;
        json["network_name"] = r.networkName;
        json["ad_load_state"] = r.loadState;
        json["latency"] = std::to_string(r.latencyMillis);
        json["error_code"] = r.errorCode;
        json["error_message"] = r.errorMessage;
        list.push_back(std::move(json));
    }
    return Compact(list);
}

// Raises the stored counter of the ad kind named in the placement, in any letter case.
// "Shop_Rewarded" counts as rewarded, and a name holding both words does too, as that test comes
// first. False means nothing was counted.
bool KorvelAds::CountWatchedAds(const std::string& placement) {
    if (placement.empty()) return false;
    if (ContainsIgnoringCase(placement, "rewarded")) {
        S().watchedAdsCounter = IncrementCounter(Keys::WatchedRewardedAdCounter);
    } else if (ContainsIgnoringCase(placement, "interstitial")) {
        S().watchedAdsCounter = IncrementCounter(Keys::WatchedInterstitialAdCounter);
    } else {
        return false;
    }
    return true;
}

void KorvelAds::LogAggregatedAdRevenue(const platform::AdInfo& ad) {
    State& s = S();
    ++s.counterForAdsRevenue;
    s.sumAdsRewarded += ad.revenue;
    // Saved after each ad, so a batch that is still incomplete survives the end of the app.
    SaveRevenueData();
    // At or past the batch: a counter stored beyond it by an older build still sends and starts again.
    if (s.counterForAdsRevenue < RevenueBatch) return;
    KorvelPlatformManager::FirebaseCustomLogEvent("AdsShown10", {{"RevenueAdsShown10", s.sumAdsRewarded}});
    s.counterForAdsRevenue = 0;
    s.sumAdsRewarded = 0.0;
    // Saved again once the totals are cleared; otherwise the stored batch would still hold what
    // was just sent.
    SaveRevenueData();
}

void KorvelAds::SaveRevenueData() {
    // The sum is kept as text so the full double survives, and the flush follows both writes.
    Preferences::SetString(Keys::Revenue10xSum, DecimalText(S().sumAdsRewarded));
    Preferences::SetInt(Keys::Revenue10xCount, S().counterForAdsRevenue);
    (void)Preferences::Flush();
}

void KorvelAds::LoadRevenueData() {
    const std::string text = Preferences::GetString(Keys::Revenue10xSum, "0");
    double sum = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), sum);
    // The text counts only if it is a number to its last character: "1.25" gives 1.25, "1,25"
    // gives 0.
    S().sumAdsRewarded = ec == std::errc() && end == text.data() + text.size() ? sum : 0.0;
    S().counterForAdsRevenue = Preferences::GetInt(Keys::Revenue10xCount);
}

bool KorvelAds::adsSdkInitialized() {
    return S().adsSdkInitialized;
}
bool KorvelAds::rewardedFetching() {
    return S().rewardedFetching;
}
bool KorvelAds::rewardedFetched() {
    return S().rewardedFetched;
}
bool KorvelAds::rewardedShowing() {
    return S().rewardedShowing;
}
float KorvelAds::fetchRewardDelay() {
    return S().fetchRewardDelay;
}
int KorvelAds::watchedAdsCounter() {
    return S().watchedAdsCounter;
}
int KorvelAds::counterForAdsRevenue() {
    return S().counterForAdsRevenue;
}
double KorvelAds::sumAdsRewarded() {
    return S().sumAdsRewarded;
}

void KorvelAds::ResetForTests() {
    // Assigns a fresh State into the same object, which also returns the loop and show numbers to
    // 0.
    S() = State{};
}

}  // namespace vexa
