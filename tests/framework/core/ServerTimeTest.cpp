#include "framework/core/ServerTime.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "engine/app/Application.h"
#include "tests/support/EngineFixture.h"

namespace {

using vexa::ServerTime;

// Answers from a script of replies on the fetch's own thread; a reply of 0 hangs until Release.
struct ScriptedServerTime : vexa::IServerTimeSource {
    std::int32_t answer = 1'800'000'000;
    std::deque<std::int32_t> script;
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;
    int calls = 0;

    std::int32_t GetServerTime() override {
        std::unique_lock<std::mutex> lock(mutex);
        ++calls;
        called.notify_all();
        std::int32_t reply = answer;
        if (!script.empty()) {
            reply = script.front();
            script.pop_front();
        }
        if (reply == 0) {
            released.wait(lock, [this] { return release; });
            return 1'700'000'999;
        }
        return reply;
    }
    void Release() {
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
        released.notify_all();
    }
    int Calls() {
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }
    // The fetch runs on its own thread: waits (really) until it has called at least `n` times.
    bool WaitForCalls(int n) {
        std::unique_lock<std::mutex> lock(mutex);
        return called.wait_for(lock, std::chrono::seconds(10), [&] { return calls >= n; });
    }
    std::condition_variable called;
};

class ServerTimeTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        source = std::make_shared<ScriptedServerTime>();
        ServerTime::SetSource(source);
    }
    void TearDown() override {
        source->Release();
        EngineFixture::TearDown();
    }
    std::shared_ptr<ScriptedServerTime> source;
};

TEST_F(ServerTimeTest, NowCountsWholeRealSecondsFromTheFetch) {
    clock_->Advance(5.0);
    EXPECT_EQ(ServerTime::Now(), wallClock_->UnixSeconds());  // the first use starts a fetch and does not wait
    ASSERT_TRUE(ServerTime::WaitForFetchForTests());
    EXPECT_EQ(ServerTime::Now(), 1'800'000'000);
    clock_->Advance(2.9);
    EXPECT_EQ(ServerTime::Now(), 1'800'000'002);
    EXPECT_EQ(source->Calls(), 1);
}

TEST_F(ServerTimeTest, AValidTimeIsNotFetchedAgain) {
    EXPECT_FALSE(ServerTime::IsValid());
    ASSERT_TRUE(ServerTime::WaitForFetchForTests());
    EXPECT_TRUE(ServerTime::IsValid());
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_TRUE(ServerTime::IsValid());
    EXPECT_EQ(source->Calls(), 1);
}

TEST_F(ServerTimeTest, WithoutAValidTimeItFetchesOnlyWhenTheNetworkIsThere) {
    source->answer = -1;
    EXPECT_FALSE(ServerTime::IsValid());
    ASSERT_TRUE(ServerTime::WaitForFetchForTests());
    EXPECT_EQ(source->Calls(), 1);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    clock_->Advance(ServerTime::kFirstBackoff);
    EXPECT_FALSE(ServerTime::IsValid());
    EXPECT_EQ(source->Calls(), 1);

    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    source->answer = 1'900'000'000;
    EXPECT_FALSE(ServerTime::IsValid());
    ASSERT_TRUE(ServerTime::WaitForFetchForTests());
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
    }
    ASSERT_TRUE(source->WaitForCalls(1));
    EXPECT_EQ(source->Calls(), 1);

    clock_->Advance(ServerTime::kFetchTimeLimit);
    EXPECT_FALSE(ServerTime::IsValid());  // the hung fetch is given up on, and the back-off starts
    clock_->Advance(ServerTime::kFirstBackoff - 1.0);
    EXPECT_FALSE(ServerTime::IsValid());
    source->Release();  // its late answer is dropped
    EXPECT_EQ(source->Calls(), 1);

    clock_->Advance(1.0);
    EXPECT_FALSE(ServerTime::IsValid());
    ASSERT_TRUE(ServerTime::WaitForFetchForTests());
    EXPECT_EQ(source->Calls(), 2);
    EXPECT_FALSE(ServerTime::IsValid());  // failed: the back-off doubles
    clock_->Advance(ServerTime::kFirstBackoff);
    EXPECT_FALSE(ServerTime::IsValid());
    EXPECT_EQ(source->Calls(), 2);

    clock_->Advance(ServerTime::kFirstBackoff);
    EXPECT_FALSE(ServerTime::IsValid());
    ASSERT_TRUE(ServerTime::WaitForFetchForTests());
    EXPECT_TRUE(ServerTime::IsValid());
    EXPECT_EQ(ServerTime::Now(), 1'900'000'000);
    EXPECT_EQ(source->Calls(), 3);
}

}  // namespace
