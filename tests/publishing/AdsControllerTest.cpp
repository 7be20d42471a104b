/*
 * Checks the order of events around a rewarded ad: the before event, the caller's callback with
 * the result, then the after event. AdsController passes the request to the installed publisher,
 * here one that answers at once or keeps the callback until the test calls it. The event handlers
 * and the callback append to one shared list, so a single comparison covers both order and count.
 */
#include "publishing/AdsController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/CoreServices.h"
#include "framework/core/IPublisher.h"
#include "tests/support/EngineFixture.h"

namespace {

using vexa::AdsController;

// Answers a rewarded request when the test says, or at once with `immediate`.
class HeldPublisher : public vexa::IPublisher {
public:
    bool Initialized() const override { return true; }
    std::string AppVersion() const override { return "1"; }
    float InterstitialDelay() const override { return 6.0f; }
    bool IsLocalNotificationEnabled() const override { return true; }
    void ShowRewarded(const std::string& placement, std::function<void(bool)> callback) override {
        placements.push_back(placement);
        if (immediate) {
            // Runs the callback inside the request, the case in which the whole sequence ends
            // before ShowRewarded returns.
            callback(*immediate);
        } else {
            // Kept until the next held request replaces it, which lets a test decide when the ad
            // ends.
            held = std::move(callback);
        }
    }
    engine::Result<void> WithdrawConsent() override { return {}; }
    bool IsRewardedAvailable(const std::string&) const override { return true; }
    // Answers no, yet the requests in these tests still reach ShowRewarded, so the controller does
    // not use this as a gate.
    bool CanShowRewarded(const std::string&) const override { return false; }
    bool IsGdprApplicable() const override { return false; }

    std::optional<bool> immediate;
    std::function<void(bool)> held;
    std::vector<std::string> placements;
};

class AdsControllerTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        vexa::CoreServices::SetPublisher(publisher_);
        // The fixture's address is the key under which the handler is later removed.
        AdsController::BeforeRewarded.Add(this, [this] { order_.push_back("before"); });
        AdsController::AfterRewarded.Add(this, [this] { order_.push_back("after"); });
    }
    void TearDown() override {
        // The events are static and the handlers capture this fixture, so they must be gone before
        // it is destroyed.
        AdsController::BeforeRewarded.Remove(this);
        AdsController::AfterRewarded.Remove(this);
        EngineFixture::TearDown();
    }
    std::function<void(bool)> Watched() {
        return [this](bool result) { order_.push_back(result ? "watched" : "not watched"); };
    }

    std::shared_ptr<HeldPublisher> publisher_ = std::make_shared<HeldPublisher>();
    std::vector<std::string> order_;
};

TEST_F(AdsControllerTest, NoAdAnswersInOrderBeforeTheCallReturns) {
    publisher_->immediate = false;
    AdsController::ShowRewarded("ad_rew_revive", Watched());
    EXPECT_EQ(order_, (std::vector<std::string>{"before", "not watched", "after"}));
    EXPECT_EQ(publisher_->placements, std::vector<std::string>{"ad_rew_revive"});
}

TEST_F(AdsControllerTest, BothEventsComeAlsoWithoutACallback) {
    publisher_->immediate = true;
    // With no callback nothing is added between the two events, and the controller must not call
    // the empty function.
    AdsController::ShowRewarded("p", nullptr);
    EXPECT_EQ(order_, (std::vector<std::string>{"before", "after"}));
}

TEST_F(AdsControllerTest, AHandlerAddedWhileTheAdShowsHearsItsEnd) {
    AdsController::ShowRewarded("p", Watched());
    EXPECT_EQ(order_, std::vector<std::string>{"before"});
    int late = 0;
    // Added after the request has started, so the after event has to look up its handlers when it
    // fires and not when the ad begins.
    AdsController::AfterRewarded.Add(&late, [&late] { ++late; });
    // Calling an empty std::function throws, so the test stops here if the request never reached
    // the publisher.
    ASSERT_TRUE(publisher_->held);
    publisher_->held(true);
    EXPECT_EQ(order_, (std::vector<std::string>{"before", "watched", "after"}));
    EXPECT_EQ(late, 1);
    // The handler refers to a local variable and has to be removed before that variable goes out
    // of scope.
    AdsController::AfterRewarded.Remove(&late);
}

TEST_F(AdsControllerTest, EachRequestEndsOnceWhateverItsResult) {
    for (bool result : {true, false, false}) {
        AdsController::ShowRewarded("p", Watched());
        publisher_->held(result);
    }
    EXPECT_EQ(order_, (std::vector<std::string>{"before", "watched", "after", "before", "not watched", "after",
                                                "before", "not watched", "after"}));
}

TEST_F(AdsControllerTest, WithoutAPublisherTheCallerHearsNo) {
    // Replaces the publisher set in SetUp; the controller then answers false itself and still
    // raises both events.
    vexa::CoreServices::SetPublisher(nullptr);
    AdsController::ShowRewarded("p", Watched());
    EXPECT_EQ(order_, (std::vector<std::string>{"before", "not watched", "after"}));
}

}  // namespace
