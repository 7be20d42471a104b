/*
 * Checks the fixed answers of NoPublisher in one test, with no fixture and no start-up.
 */
#include "game/core/publishing/NoPublisher.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"

namespace {

TEST(NoPublisherTest, ItIsReadyAndGrantsRewardsBeforeTheCallReturns) {
    vexa::NoPublisher publisher;
    EXPECT_TRUE(publisher.Initialized());
    EXPECT_EQ(publisher.AppVersion(), engine::Application::version());
    EXPECT_FALSE(publisher.IsLocalNotificationEnabled());
    bool rewarded = false;
    // The flag is read right after the call, so a reward granted later would leave it false and
    // fail the check.
    publisher.ShowRewarded("shop", [&](bool granted) { rewarded = granted; });
    EXPECT_TRUE(rewarded);
    publisher.ShowRewarded("shop", nullptr);  // no callback: nothing to do
    EXPECT_FALSE(publisher.WithdrawConsent());
    EXPECT_TRUE(publisher.IsRewardedAvailable("any"));
    EXPECT_TRUE(publisher.CanShowRewarded("any"));
    EXPECT_EQ(publisher.GetServerTimeStamp(), 0);
}

}  // namespace
