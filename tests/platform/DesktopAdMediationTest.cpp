#include "platform/DesktopAdMediation.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/MainThread.h"
#include "tests/support/EngineFixture.h"

namespace {

class DesktopAdMediationTest : public vexa::test::EngineFixture {};

TEST_F(DesktopAdMediationTest, StartsFillsAndRewardsOneFrameAfterEachCall) {
    platform::DesktopAdMediation mediation;
    std::vector<std::string> notices;
    mediation.SetInitializedCallback([&] { notices.push_back("initialized"); });
    platform::RewardedAdCallbacks callbacks;
    callbacks.loaded = [&](const std::string& unit, const platform::AdInfo&) { notices.push_back("loaded " + unit); };
    callbacks.rewardReceived = [&](const std::string&, const platform::AdInfo& ad) {
        notices.push_back("reward " + ad.placement);
    };
    callbacks.hidden = [&](const std::string&, const platform::AdInfo&) { notices.push_back("hidden"); };
    mediation.SetRewardedCallbacks(callbacks);

    mediation.Initialize();
    EXPECT_FALSE(mediation.IsInitialized());
    Tick();
    EXPECT_TRUE(mediation.IsInitialized());
    mediation.LoadRewarded("unit");
    EXPECT_FALSE(mediation.IsRewardedReady("unit"));
    Tick();
    EXPECT_TRUE(mediation.IsRewardedReady("unit"));
    mediation.ShowRewarded("unit", "p");
    // Showing uses up the loaded ad at once, before the reward and hidden notices arrive on the
    // next frame.
    EXPECT_FALSE(mediation.IsRewardedReady("unit"));
    Tick();
    EXPECT_EQ(notices, (std::vector<std::string>{"initialized", "loaded unit", "reward p", "hidden"}));
    EXPECT_FALSE(mediation.IsConsentRegion());
}

TEST_F(DesktopAdMediationTest, ANoticeForAStandInThatIsGoneFindsNothingToCall) {
    int calls = 0;
    {
        // The inner scope ends before the Tick, so the queued notice outlives its object and must
        // notice that before it calls back.
        platform::DesktopAdMediation mediation;
        mediation.SetInitializedCallback([&] { ++calls; });
        mediation.Initialize();
    }
    Tick();
    EXPECT_EQ(calls, 0);
}

}  // namespace
