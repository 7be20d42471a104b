#include "framework/core/ServerTime.h"

#include <deque>
#include <functional>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/MainThread.h"
#include "tests/support/EngineFixture.h"

namespace {

using vexa::ServerTime;

// Answers from a script of replies through the main-thread inbox, as the publishing layer's call does; a reply of 0
// hangs until Release.
struct ScriptedServerTime : vexa::IServerTimeSource {
    std::int64_t answer = 1'800'000'000;
    std::deque<std::int64_t> script;
    std::vector<std::function<void(std::int64_t)>> hanging;
    int calls = 0;

    void GetServerTime(std::function<void(std::int64_t)> onDone) override {
        ++calls;
        std::int64_t reply = answer;
        if (!script.empty()) {
            reply = script.front();
            script.pop_front();
        }
        if (reply == 0) {
            hanging.push_back(std::move(onDone));
            return;
        }
        engine::MainThread::Post([onDone = std::move(onDone), reply] { onDone(reply); });
    }
    void Release(std::int64_t reply = 1'700'000'999) {
        for (auto& onDone : hanging)
            engine::MainThread::Post([onDone = std::move(onDone), reply] { onDone(reply); });
        hanging.clear();
    }
};

class ServerTimeTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        source = std::make_shared<ScriptedServerTime>();
        ServerTime::SetSource(source);
    }
    // The frame's inbox phase, where the answer arrives; no time passes.
    void Deliver() { Tick(0.0); }

    std::shared_ptr<ScriptedServerTime> source;
};

TEST_F(ServerTimeTest, NowCountsWholeRealSecondsFromTheAnswer) {
    clock_->Advance(5.0);
    EXPECT_EQ(ServerTime::Now(), wallClock_->UnixSeconds());  // the first use starts a fetch and does not wait
    EXPECT_EQ(ServerTime::Now(), wallClock_->UnixSeconds());  // nor does any use before the answer
    Deliver();
    EXPECT_EQ(ServerTime::Now(), 1'800'000'000);
    clock_->Advance(2.9);
    EXPECT_EQ(ServerTime::Now(), 1'800'000'002);
    EXPECT_EQ(source->calls, 1);
}

TEST_F(ServerTimeTest, ATimePast2038IsKeptWhole) {
    source->answer = 4'102'444'800;  // 2100-01-01
    EXPECT_FALSE(ServerTime::IsValid());
    Deliver();
    ASSERT_TRUE(ServerTime::IsValid());
    EXPECT_EQ(ServerTime::Now(), 4'102'444'800);
}

TEST_F(ServerTimeTest, AValidTimeIsNotFetchedAgain) {
    EXPECT_FALSE(ServerTime::IsValid());
    Deliver();
    EXPECT_TRUE(ServerTime::IsValid());
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_TRUE(ServerTime::IsValid());
    EXPECT_EQ(source->calls, 1);
}

TEST_F(ServerTimeTest, WithoutAValidTimeItFetchesOnlyWhenTheNetworkIsThere) {
    source->answer = -1;
    EXPECT_FALSE(ServerTime::IsValid());
    Deliver();
    EXPECT_EQ(source->calls, 1);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    clock_->Advance(ServerTime::kFirstBackoff);
    EXPECT_FALSE(ServerTime::IsValid());
    EXPECT_EQ(source->calls, 1);

    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    source->answer = 1'900'000'000;
    EXPECT_FALSE(ServerTime::IsValid());
    Deliver();
    EXPECT_TRUE(ServerTime::IsValid());
    clock_->Advance(3.5);
    EXPECT_EQ(ServerTime::Now(), 1'900'000'003);  // counted from the re-fetch
}

TEST_F(ServerTimeTest, NoSourceMeansTheDevicesClock) {
    ServerTime::SetSource(nullptr);
    EXPECT_FALSE(ServerTime::IsValid());
    EXPECT_EQ(ServerTime::Now(), wallClock_->UnixSeconds());
}

// A captive portal: the first fetch hangs, the next one fails, the third answers. The game's thread never waits,
// never gets -1 as a time, and asks the source once per try however often it asks.
TEST_F(ServerTimeTest, AHangingThenFailingSourceIsTriedOnceAtATimeAfterABackoff) {
    source->script = {0, -1, 1'900'000'000};

    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(ServerTime::IsValid());
        EXPECT_EQ(ServerTime::Now(), wallClock_->UnixSeconds());
        Deliver();
    }
    EXPECT_EQ(source->calls, 1);

    clock_->Advance(ServerTime::kFetchTimeLimit);
    EXPECT_FALSE(ServerTime::IsValid());  // the hung fetch is given up on, and the back-off starts
    clock_->Advance(ServerTime::kFirstBackoff - 1.0);
    EXPECT_FALSE(ServerTime::IsValid());
    source->Release();  // its late answer is dropped
    Deliver();
    EXPECT_FALSE(ServerTime::IsValid());
    EXPECT_EQ(source->calls, 1);

    clock_->Advance(1.0);
    EXPECT_FALSE(ServerTime::IsValid());
    Deliver();
    EXPECT_EQ(source->calls, 2);
    EXPECT_FALSE(ServerTime::IsValid());  // failed: the back-off doubles
    clock_->Advance(ServerTime::kFirstBackoff);
    EXPECT_FALSE(ServerTime::IsValid());
    EXPECT_EQ(source->calls, 2);

    clock_->Advance(ServerTime::kFirstBackoff);
    EXPECT_FALSE(ServerTime::IsValid());
    Deliver();
    EXPECT_TRUE(ServerTime::IsValid());
    EXPECT_EQ(ServerTime::Now(), 1'900'000'000);
    EXPECT_EQ(source->calls, 3);
}

// An answer to a fetch from before a reset (a test's end, an earlier source) cannot pass for the next one's.
TEST_F(ServerTimeTest, AnAnswerFromBeforeAResetIsDropped) {
    source->script = {0};
    EXPECT_FALSE(ServerTime::IsValid());
    ServerTime::ResetForTests();
    auto next = std::make_shared<ScriptedServerTime>();
    next->script = {0};
    ServerTime::SetSource(next);
    EXPECT_FALSE(ServerTime::IsValid());
    source->Release(1'111'111'111);
    Deliver();
    EXPECT_FALSE(ServerTime::IsValid());
    next->Release();
    Deliver();
    EXPECT_TRUE(ServerTime::IsValid());
    EXPECT_EQ(ServerTime::Now(), 1'700'000'999);
}

}  // namespace
