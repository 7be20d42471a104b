/*
 * Exercises the rewarded-ad wrapper by playing the mediation SDK's callbacks by hand:
 * initialization, load, show, reward, close and payment. The fixture brings the wrapper to a known
 * point, either waiting on its first load or holding a loaded ad, and each test then feeds
 * callbacks and advances time. Results are read from the fake's recorded loads and shows, the
 * answers given to callers, and the events sent through the bridge. The revenue tests instead work
 * on the stored count and sum, resetting the static state to imitate a new run.
 */
#include "publishing/KorvelAds.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/prefs/Preferences.h"
#include "platform/AdMediation.h"
#include "platform/Attribution.h"
#include "platform/DesktopAdMediation.h"
#include "platform/FakeAdMediation.h"
#include "platform/FakeAttribution.h"
#include "publishing/Korvel.h"
#include "publishing/KorvelPlatformManager.h"
#include "publishing/KorvelPrefKeys.h"
#include "publishing/KorvelRemoteConfig.h"
#include "tests/publishing/KorvelFixture.h"

namespace {

using engine::Preferences;
using vexa::KorvelAds;
using vexa::KorvelRemoteConfig;
using Keys = vexa::KorvelPrefKeys;

// Returns a reference to the shared configuration, so an assignment through it changes what the
// wrapper reads.
vexa::KorvelRemoteJSONConfig& Config() {
    return KorvelRemoteConfig::remoteJsonConfig();
}

// The placement is empty by default, as a callback may not carry one. Tests that expect a
// placement in an event then know it came from the show call.
platform::AdInfo Ad(double revenue = 0.0, const std::string& placement = "") {
    platform::AdInfo ad;
    ad.adUnitIdentifier = "unit-1";
    ad.format = "REWARDED";
    ad.networkName = "net";
    ad.networkPlacement = "np";
    ad.placement = placement;
    ad.revenue = revenue;
    return ad;
}

class KorvelAdsTest : public vexa::test::KorvelFixture {
protected:
    // Both fakes must be in place before start-up. The rewarded id equals the unit in the sample
    // ad, so callbacks made with that ad belong to the configured unit.
    void SetUp() override {
        KorvelFixture::SetUp();
        platform::AdMediation::Set(mediation_);
        platform::Attribution::Set(attribution_);
        Config().ad_internals.rewarded_id = "unit-1";
    }

    // Start-up, the mediation SDK up, and the first load asked for.
    void StartAds() {
        // The mediation SDK finishes only when told to, and the first load is asked for in the
        // frames after that. Clearing the calls last leaves tests with only the events they cause.
        StartUp();
        mediation_->FinishInitialization();
        Frames(3);
        bridge_->calls.clear();
    }

    // Start-up with one ad loaded.
    void StartLoaded() {
        StartAds();
        ASSERT_EQ(mediation_->loads.size(), 1u);
        mediation_->Loaded(Ad());
        bridge_->calls.clear();
    }

    // One entry per call of the recorder, in order. Comparing the whole vector catches a second
    // answer as well as a wrong one.
    std::vector<bool> answers_;
    std::function<void(bool)> Recorder() {
        return [this](bool result) { answers_.push_back(result); };
    }

    std::shared_ptr<platform::FakeAdMediation> mediation_ = std::make_shared<platform::FakeAdMediation>();
    std::shared_ptr<platform::FakeAttribution> attribution_ = std::make_shared<platform::FakeAttribution>();
};

// The callbacks a script can play after a show. Grace is not a callback: it lets the time run out
// in which a reward may still follow a close.
enum class Step { Reward, Hidden, DisplayFailed, Grace };

// The steps played after the show and the full list of answers the caller should have received.
struct ShowCase {
    const char* name;
    std::vector<Step> script;
    std::vector<bool> answers;
};

class KorvelAdsShowTest : public KorvelAdsTest, public ::testing::WithParamInterface<ShowCase> {};

// Runs each script from a loaded ad. Whatever the order of the callbacks, there must be one
// answer, no ad showing and a second load, the first being the one from the fixture.
TEST_P(KorvelAdsShowTest, TheCallerHearsOnceAndTheNextAdLoads) {
    StartLoaded();
    KorvelAds::ShowRewarded("ad_rew_revive", Recorder());
    ASSERT_EQ(mediation_->shows.size(), 1u);
    EXPECT_EQ(mediation_->shows[0].second, "ad_rew_revive");
    for (Step step : GetParam().script) {
        switch (step) {
            case Step::Reward:
                mediation_->Rewarded(Ad());
                break;
            case Step::Hidden:
                mediation_->Hidden(Ad());
                break;
            case Step::DisplayFailed:
                mediation_->DisplayFailed();
                break;
            case Step::Grace:
                Tick(KorvelAds::RewardGraceSeconds + 0.1);
                break;
        }
    }
    // A close without a reward is answered only once the grace time has run out, so it is waited
    // out here even for scripts that do not need it.
    Tick(KorvelAds::RewardGraceSeconds + 0.1);
    Frames(2);
    EXPECT_EQ(answers_, GetParam().answers);
    EXPECT_FALSE(KorvelAds::rewardedShowing());
    // Back to idle: the next ad is asked for at once.
    EXPECT_EQ(mediation_->loads.size(), 2u);
}

// A reward right after the close still gives true. With the grace time in between, false has been
// given already and the late reward adds nothing. A display failure answers false by itself, and a
// close following it does not answer again.
INSTANTIATE_TEST_SUITE_P(
    Scripts, KorvelAdsShowTest,
    ::testing::Values(ShowCase{"RewardThenClose", {Step::Reward, Step::Hidden}, {true}},
                      ShowCase{"CloseWithoutReward", {Step::Hidden}, {false}},
                      ShowCase{"CloseThenLateReward", {Step::Hidden, Step::Reward}, {true}},
                      ShowCase{"RewardTooLateAfterClose", {Step::Hidden, Step::Grace, Step::Reward}, {false}},
                      ShowCase{"DisplayFailure", {Step::DisplayFailed}, {false}},
                      ShowCase{"DisplayFailureThenClose", {Step::DisplayFailed, Step::Hidden}, {false}}),
    [](const auto& info) { return std::string(info.param.name); });

// The exception from the caller's callback must not escape through the SDK callbacks or stop the
// clean-up. If it did, the wrapper would stay in its showing state and the second load would not
// come.
TEST_F(KorvelAdsTest, ACallerThatThrowsLeavesTheWrapperIdle) {
    StartLoaded();
    KorvelAds::ShowRewarded("p", [](bool) { throw std::runtime_error("the reward failed"); });
    mediation_->Rewarded(Ad());
    mediation_->Hidden(Ad());
    Frames(2);
    EXPECT_FALSE(KorvelAds::rewardedShowing());
    EXPECT_EQ(mediation_->loads.size(), 2u);
}

// A list of configured placements, the one asked for and whether it may show. Within an entry the
// first text is the placement and the second its status.
struct PlacementCase {
    const char* name;
    std::vector<vexa::KorvelAdsPlacments> placements;
    std::string asked;
    bool available;
};

class KorvelAdsPlacementTest : public KorvelAdsTest, public ::testing::WithParamInterface<PlacementCase> {};

// Availability and the show itself have to agree. A placement that is off reaches no SDK show and
// its caller gets false at once, with no frame in between.
TEST_P(KorvelAdsPlacementTest, OnlyTheFirstEntryWithStatusOnKeepsAPlacementOn) {
    StartLoaded();
    Config().ads_placements = GetParam().placements;
    EXPECT_EQ(KorvelAds::RewardedAvailable(GetParam().asked), GetParam().available);
    KorvelAds::ShowRewarded(GetParam().asked, Recorder());
    EXPECT_EQ(mediation_->shows.size(), GetParam().available ? 1u : 0u);
    if (!GetParam().available) EXPECT_EQ(answers_, std::vector<bool>{false});
}

// Names and statuses are compared with case: "On" does not count as "on", and an entry for "P"
// says nothing about "p". A placement without an entry is on. With duplicates the first entry
// decides, and an empty placement is looked up as "rew_placement_empty".
INSTANTIATE_TEST_SUITE_P(
    Entries, KorvelAdsPlacementTest,
    ::testing::Values(PlacementCase{"On", {{"p", "on", ""}}, "p", true},
                      PlacementCase{"CapitalOn", {{"p", "On", ""}}, "p", false},
                      PlacementCase{"UpperOn", {{"p", "ON", ""}}, "p", false},
                      PlacementCase{"Off", {{"p", "off", ""}}, "p", false},
                      PlacementCase{"NoEntry", {{"other", "off", ""}}, "p", true},
                      PlacementCase{"OtherCase", {{"P", "off", ""}}, "p", true},
                      PlacementCase{"FirstOnWins", {{"p", "on", ""}, {"p", "off", ""}}, "p", true},
                      PlacementCase{"FirstOffWins", {{"p", "off", ""}, {"p", "on", ""}}, "p", false},
                      PlacementCase{"EmptyLooksUpItsName", {{"rew_placement_empty", "off", ""}}, "", false},
                      PlacementCase{"EmptyOn", {{"rew_placement_empty", "on", ""}}, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KorvelAdsTest, NoAdReadyAnswersFalseAtOnceAndSendsNothing) {
    // Before the mediation SDK is up.
    StartUp();
    // No frame runs between the call and the check, so the refusal comes within the call itself.
    KorvelAds::ShowRewarded("p", Recorder());
    EXPECT_EQ(answers_, std::vector<bool>{false});

    // While the first load runs.
    mediation_->FinishInitialization();
    Frames(3);
    ASSERT_EQ(mediation_->loads.size(), 1u);
    mediation_->ready = true;  // an SDK that says ready during a load is not believed
    EXPECT_FALSE(KorvelAds::RewardedAvailable("p"));
    bridge_->calls.clear();
    KorvelAds::ShowRewarded("p", Recorder());
    EXPECT_EQ(answers_, (std::vector<bool>{false, false}));
    EXPECT_TRUE(mediation_->shows.empty());
    EXPECT_TRUE(EventNamesSent().empty());
}

// While an ad is on screen the wrapper's own state decides, even if the SDK reports another one
// ready. The second caller is refused at once, and that must not replace the first caller's
// callback, which still receives its true.
TEST_F(KorvelAdsTest, AnAdOnScreenIsNotOfferedAgain) {
    StartLoaded();
    KorvelAds::ShowRewarded("p", Recorder());
    mediation_->ready = true;
    EXPECT_FALSE(KorvelAds::RewardedAvailable("p"));
    std::vector<bool> second;
    KorvelAds::ShowRewarded("p", [&](bool r) { second.push_back(r); });
    EXPECT_EQ(second, std::vector<bool>{false});
    mediation_->Rewarded(Ad());
    mediation_->Hidden(Ad());
    EXPECT_EQ(answers_, std::vector<bool>{true});
}

// The switch is set before start-up. With it off no load is asked for, and an SDK that says ready
// does not make an ad available.
TEST_F(KorvelAdsTest, WithRewardedAdsSwitchedOffNothingLoads) {
    Config().internals.rewarded_enabled = false;
    StartAds();
    Frames(10, 1.0);
    EXPECT_TRUE(mediation_->loads.empty());
    mediation_->ready = true;
    EXPECT_FALSE(KorvelAds::RewardedAvailable("p"));
}

// The wait is five seconds for each failure in a row, up to 35. The seventh failure gives 7 x 5 =
// 35 and the eighth stays there.
TEST_F(KorvelAdsTest, TheRetryWaitGrowsWithFailuresAndStartsAgainAfterAFill) {
    StartAds();
    ASSERT_EQ(mediation_->loads.size(), 1u);
    // The wait before each next attempt after a failure.
    for (double wait : {5.0, 10.0, 15.0, 20.0, 25.0, 30.0, 35.0, 35.0}) {
        const size_t loads = mediation_->loads.size();
        mediation_->LoadFailed();
        // Half a second short of the wait nothing may load. One more second passes the mark, and
        // the extra tick gives the wrapper a frame to start the attempt.
        Tick(wait - 0.5);
        EXPECT_EQ(mediation_->loads.size(), loads) << "wait " << wait;
        Tick(1.0);
        Tick();
        EXPECT_EQ(mediation_->loads.size(), loads + 1) << "wait " << wait;
    }
    mediation_->Loaded(Ad());
    KorvelAds::ShowRewarded("p", Recorder());
    mediation_->Rewarded(Ad());
    mediation_->Hidden(Ad());
    // After a fill and a completed show the next load comes within two frames, so the 35 seconds
    // reached before no longer apply.
    const size_t loads = mediation_->loads.size();
    Frames(2);
    EXPECT_EQ(mediation_->loads.size(), loads + 1);
}

// The ad is loaded after the fixture cleared the calls, so the load events are part of the list.
// The reward callback sends no event of its own, which is why "rew_paid" follows "rew_shown".
TEST_F(KorvelAdsTest, AShowSendsItsStepsInOrderWithThePlacement) {
    StartAds();
    mediation_->Loaded(Ad(0.002));
    KorvelAds::ShowRewarded("ad_rew_revive", Recorder());
    mediation_->Rewarded(Ad(0.002));
    mediation_->RevenuePaid(Ad(0.002));
    mediation_->Clicked(Ad(0.002));
    mediation_->Hidden(Ad(0.002));
    Frames(2);
    const auto sent = EventsSent();
    std::vector<std::string> names;
    for (const auto& e : sent)
        names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"rew_loaded", "waterfall_info_rew_loaded", "rew_start", "rew_shown",
                                               "rew_paid", "rew_clicked", "rew_closed", "rew_fetch"}));
    // The sample ads carry no placement, so this value comes from the show call and has to be
    // remembered until the close.
    EXPECT_EQ(sent[2].record["placement"], "ad_rew_revive");
    EXPECT_EQ(sent[2].record["context"], "ad_rew_revive");
    EXPECT_EQ(sent[2].record["batch_mode"], false);
    EXPECT_EQ(sent[3].record["placement"], "ad_rew_revive");
    EXPECT_EQ(sent[3].record["ad_network"], "net");
    EXPECT_EQ(sent[4].record["placement"], "ad_rew_revive");
    EXPECT_EQ(nlohmann::json::parse(sent[6].record["context"].get<std::string>())["placement"], "ad_rew_revive");
    // The fetch event is marked for batching, while the start event above is not.
    EXPECT_EQ(sent[7].record["batch_mode"], true);
}

// Quotes, a line break and a backslash are put into the SDK's texts, and the output must parse
// back to the same values. The latency is a string in the error context but a number in the
// serialized error data, so the two builders are not interchangeable.
TEST_F(KorvelAdsTest, ContextsStayJsonWhateverTheSdkSays) {
    platform::AdError error;
    error.text = "no \"fill\"\n\\";
    error.waterfall.name = "w\"1";
    error.waterfall.latencyMillis = 120;
    error.waterfall.responses.push_back({"net\"a", "FAILED", 40, "NO_FILL", "said \"no\""});
    const nlohmann::json context = nlohmann::json::parse(KorvelAds::ErrorContext(error));
    EXPECT_EQ(context["error_info"], error.text);
    EXPECT_EQ(context["waterfall_info_latency"], "120");
    const nlohmann::json serialized = nlohmann::json::parse(KorvelAds::SerializeErrorData(error));
    EXPECT_EQ(serialized["waterfall_info_latency"], 120);
    const nlohmann::json waterfall = nlohmann::json::parse(KorvelAds::WaterfallInfo(error.waterfall));
    ASSERT_EQ(waterfall.size(), 1u);
    EXPECT_EQ(waterfall[0]["network_name"], "net\"a");
    EXPECT_EQ(waterfall[0]["error_message"], "said \"no\"");
    EXPECT_EQ(KorvelAds::WaterfallInfo({}), "[]");

    platform::AdInfo ad = Ad(0.5);
    ad.creativeIdentifier = "c\"1";
    const nlohmann::json load = nlohmann::json::parse(KorvelAds::LoadContext(ad));
    EXPECT_EQ(load["creative_identifier"], "c\"1");
    const std::vector<std::string> keys{
        "waterfall_info_name", "waterfall_info_latency", "network",           "ad_unit_identifier",
        "network_placement",   "creative_identifier",    "ad_info_placement", "revenue_cpm"};
    // Position 1 is right behind the opening brace, so this key must come first. The loop then
    // checks the order of the others on the raw text, because parsing would sort them.
    EXPECT_EQ(KorvelAds::LoadContext(ad).find("\"" + keys[0]), 1u);
    size_t at = 0;
    for (const std::string& key : keys) {
        const size_t next = KorvelAds::LoadContext(ad).find("\"" + key + "\"");
        EXPECT_GE(next, at) << key;
        at = next;
    }
}

TEST(KorvelAdsCpm, IsTheRevenueOfAThousandImpressions) {
    const std::vector<std::pair<double, std::string>> cases{{0.0, "0"}, {0.0042, "4.2"}, {1.5, "1500"}, {0.25, "250"}};
    for (const auto& [revenue, cpm] : cases)
        EXPECT_EQ(KorvelAds::RevenueCpm(revenue), cpm) << revenue;
}

class KorvelAdsRevenueTest : public KorvelAdsTest {
protected:
    // Collects the sums of the aggregate events from the recorded bridge calls and checks both
    // names along the way. An empty result means that no batch has been completed.
    std::vector<double> Aggregates() const {
        std::vector<double> sums;
        for (const auto& call : bridge_->calls)
            if (call.member == "firebaseCustomLogEvent") {
                EXPECT_EQ(std::get<std::string>(call.args.at(0)), "AdsShown10");
                EXPECT_EQ(std::get<std::string>(call.args.at(1)), "RevenueAdsShown10");
                sums.push_back(std::get<double>(call.args.at(2)));
            }
        return sums;
    }
    // What a new run of the application starts from.
    static void Restart() {
        // Memory is reset before loading, so whatever the counters hold afterwards was read from
        // the preferences.
        KorvelAds::ResetForTests();
        KorvelAds::LoadRevenueData();
    }
};

// Nine ads of 0.25 make 2.25, and the tenth of 0.5 completes the batch with 2.75. These fractions
// are exact in binary, so the sums can be compared for equality. The second restart proves that
// the cleared count and sum were stored too, as otherwise the same revenue would be counted again.
TEST_F(KorvelAdsRevenueTest, TenPaidAdsAcrossARestartSendOneAggregate) {
    for (int i = 0; i < 9; ++i)
        KorvelAds::LogAggregatedAdRevenue(Ad(0.25));
    Restart();
    EXPECT_TRUE(Aggregates().empty());
    KorvelAds::LogAggregatedAdRevenue(Ad(0.5));
    EXPECT_EQ(Aggregates(), std::vector<double>{2.75});
    Restart();
    EXPECT_EQ(KorvelAds::counterForAdsRevenue(), 0);
    EXPECT_EQ(KorvelAds::sumAdsRewarded(), 0.0);
}

// The stored 12 becomes 13 with this ad, so the batch is sent at ten or more and not only at
// exactly ten. The sum is 3.5 + 0.5 = 4.0, and the count returns to 0 without carrying over the
// surplus.
TEST_F(KorvelAdsRevenueTest, AStoredCountPastTheBatchStillSends) {
    Preferences::SetInt(Keys::Revenue10xCount, 12);
    Preferences::SetString(Keys::Revenue10xSum, "3.5");
    Restart();
    KorvelAds::LogAggregatedAdRevenue(Ad(0.5));
    EXPECT_EQ(Aggregates(), std::vector<double>{4.0});
    EXPECT_EQ(KorvelAds::counterForAdsRevenue(), 0);
}

// The whole text has to be a number with a decimal point. "2.5x" is not cut down to 2.5, and "1,5"
// is not read as 1.
TEST_F(KorvelAdsRevenueTest, AStoredSumThatDoesNotReadCountsAsNothing) {
    for (const char* text : {"abc", "1,5", "", "2.5x"}) {
        Preferences::SetString(Keys::Revenue10xSum, text);
        Restart();
        EXPECT_EQ(KorvelAds::sumAdsRewarded(), 0.0) << text;
    }
    Preferences::SetString(Keys::Revenue10xSum, "0.125");
    Restart();
    EXPECT_EQ(KorvelAds::sumAdsRewarded(), 0.125);
}

// Only the placement "video_rewarded_main" raises the watched counter and passes it on as the
// impressions count; the other payment carries none. Both are reported and both count toward the
// revenue batch.
TEST_F(KorvelAdsRevenueTest, APaidAdIsToldToTheAttributionWithItsImpressionsCount) {
    StartLoaded();
    mediation_->RevenuePaid(Ad(0.01, "video_rewarded_main"));
    mediation_->RevenuePaid(Ad(0.02, "ad_rew_revive"));
    ASSERT_EQ(attribution_->revenues.size(), 2u);
    EXPECT_EQ(attribution_->revenues[0].source, "applovin_max_sdk");
    EXPECT_EQ(attribution_->revenues[0].currency, "USD");
    EXPECT_EQ(attribution_->revenues[0].impressionsCount, 1);
    EXPECT_EQ(attribution_->revenues[1].impressionsCount, std::nullopt);
    EXPECT_EQ(Preferences::GetInt(Keys::WatchedRewardedAdCounter), 1);
    EXPECT_EQ(Calls("firebaseAdRevenue"), 2);
    EXPECT_EQ(KorvelAds::counterForAdsRevenue(), 2);
}

TEST_F(KorvelAdsTest, SetUpReportsItsNetworksAndSwitchesAndWaitsForTheBid) {
    Config().internals.banner_enabled = false;
    Config().ad_internals.amazon_app_id = "amazon-app";
    Config().ad_internals.amazon_rewarded_id = "slot-1";
    // Network "a" is listed twice. In the report the later entry replaces the earlier one, leaving
    // versions 5 and 6.
    mediation_->networks = {{"a", "1", "2"}, {"b", "3", "4"}, {"a", "5", "6"}};
    StartUp();
    mediation_->FinishInitialization();
    Frames(3);
    EXPECT_EQ(mediation_->sdkKey, settings_.mediationSdkKey);
    // The SDK key must not appear in any debug line written during set-up.
    for (const std::string& line : Logged(engine::LogType::Debug))
        EXPECT_EQ(line.find(settings_.mediationSdkKey), std::string::npos) << line;
    EXPECT_FALSE(mediation_->verboseLogging);
    EXPECT_EQ(mediation_->biddingAppIds, std::vector<std::string>{"amazon-app"});
    ASSERT_EQ(mediation_->bids.size(), 1u);
    EXPECT_EQ(mediation_->bids[0].slotId, "slot-1");
    EXPECT_EQ(mediation_->bids[0].width, 320);
    EXPECT_EQ(mediation_->bids[0].height, 480);
    EXPECT_TRUE(mediation_->loads.empty());  // not before the bid answered

    const auto sent = EventsSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "networks_info");
    EXPECT_EQ(nlohmann::json::parse(sent[0].record["context"].get<std::string>()),
              nlohmann::json::parse(R"({"network_info":{"a":{"AdapterVersion":"5","SdkVersion":"6"},)"
                                    R"("b":{"AdapterVersion":"3","SdkVersion":"4"}}})"));
    EXPECT_EQ(sent[1].name, "banner_disabled");

    bridge_->calls.clear();
    // A failed bid does not hold back the ad. The code and message are joined as "3: no bid",
    // handed to the SDK as an extra parameter and sent as an event, and then the first load
    // starts.
    mediation_->bids[0].onFailure(3, "no bid");
    Frames(3);
    EXPECT_EQ(mediation_->extraParameters["amazon_ad_error"], "3: no bid");
    EXPECT_EQ(mediation_->loads.size(), 1u);
    EXPECT_EQ(EventNamesSent(), (std::vector<std::string>{"amazon_rew_error", "rew_fetch"}));
    EXPECT_EQ(EventsSent()[0].record["context"], "3: no bid");
}

// The facade sends "rew_nofill" while nothing is loaded and "rew_pre" once an ad is there, both
// marked for batching. Afterwards a show through the facade reaches the same wrapper and answers
// its caller.
TEST_F(KorvelAdsTest, TheFacadesRewardedButtonSaysWhetherAnAdIsThere) {
    StartAds();
    vexa::Korvel::RewardedButtonActive("ad_rew_revive");
    mediation_->Loaded(Ad());
    // Keeps the first call, the no-fill event, and drops what the load sent, so that two events
    // remain to compare.
    bridge_->calls.erase(bridge_->calls.begin() + 1, bridge_->calls.end());
    vexa::Korvel::RewardedButtonActive("ad_rew_revive");
    const auto sent = EventsSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "rew_nofill");
    EXPECT_EQ(sent[1].name, "rew_pre");
    for (const auto& e : sent) {
        EXPECT_EQ(e.record["placement"], "ad_rew_revive");
        EXPECT_EQ(e.record["context"], "ad_rew_revive");
        EXPECT_EQ(e.record["batch_mode"], true);
    }
    EXPECT_TRUE(vexa::Korvel::RewardedAvailable("ad_rew_revive"));
    vexa::Korvel::ShowRewarded("ad_rew_revive", Recorder());
    mediation_->Rewarded(Ad());
    mediation_->Hidden(Ad());
    EXPECT_EQ(answers_, std::vector<bool>{true});
}

// The desktop implementation replaces the fake before start-up and works without any callbacks
// from the test. The answer arrives in a later frame, so callers cannot count on it when the show
// call returns. A few frames later another ad is available.
TEST_F(KorvelAdsTest, OnTheDesktopStandInARewardedAdIsGrantedAfterTheCallReturns) {
    platform::AdMediation::Set(std::make_shared<platform::DesktopAdMediation>());
    StartUp();
    Frames(5);
    ASSERT_TRUE(KorvelAds::RewardedAvailable("ad_rew_revive"));
    KorvelAds::ShowRewarded("ad_rew_revive", Recorder());
    EXPECT_TRUE(answers_.empty());
    Frames(2);
    EXPECT_EQ(answers_, std::vector<bool>{true});
    Frames(3);
    EXPECT_TRUE(KorvelAds::RewardedAvailable("ad_rew_revive"));
}

}  // namespace
