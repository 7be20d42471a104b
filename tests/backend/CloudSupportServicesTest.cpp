/*
 * Checks the connection service and the device id, with a scripted time source in place of the
 * SDK. A ConnectionService asks for the time as it is constructed and the answer is posted to the
 * main-thread inbox, so nothing has arrived until a test runs a frame with Tick(). The connection
 * tests work in that gap between asking and ticking. The device id test uses an in-memory
 * preference store and looks at what ends up in it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/auth/AuthConstants.h"
#include "backend/cloudsave/ConnectionService.h"
#include "backend/cloudsave/HardwareData.h"
#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/MainThread.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "tests/backend/DevServerFixture.h"

namespace vexa {
namespace {

using engine::NetworkReachability;

// Answers through the inbox, as the SDK does.
class ScriptedServerTime final : public IKorvelWrapper {
public:
    void GetServerTime(std::function<void(std::int64_t)> onDone) override {
        ++asks;
        // The answer is picked when asked, not when delivered, and the list wraps around. With
        // {-1, 1'700'000'000} the first ask takes index 0, the second index 1 and a third would
        // take index 0 again; an empty list gives -1.
        const std::int64_t answer = answers.empty() ? -1 : answers[static_cast<std::size_t>(asks - 1) % answers.size()];
        engine::MainThread::Post([onDone = std::move(onDone), answer] { onDone(answer); });
    }
    std::vector<std::int64_t> answers;
    int asks = 0;
};

class CloudSupportServicesTest : public test::EngineFixture {
protected:
    void TearDown() override {
        // Reachability is set through a static call, not on an object the test owns, so it is put
        // back here whatever a case last chose.
        engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        EngineFixture::TearDown();
    }
};

TEST_F(CloudSupportServicesTest, AConnectionNeedsTheServerTimeAndANetwork) {
    struct Case {
        std::int64_t serverTime;
        NetworkReachability network;
        bool connected;
    };
    const std::vector<Case> cases = {
        {1'700'000'000, NetworkReachability::ReachableViaLocalAreaNetwork, true},
        {4'102'444'800, NetworkReachability::ReachableViaLocalAreaNetwork, true},  // 2100: past 32-bit seconds
        {1'700'000'000, NetworkReachability::ReachableViaCarrierDataNetwork, true},
        {1'700'000'000, NetworkReachability::NotReachable, false},
        {-1, NetworkReachability::ReachableViaLocalAreaNetwork, false},
        // Zero is a time, if an odd one: only -1 means none.
        {0, NetworkReachability::ReachableViaLocalAreaNetwork, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverTime);
        engine::Application::SetInternetReachability(c.network);
        ScriptedServerTime time;
        time.answers = {c.serverTime};
        const ConnectionService connection(time);
        // Asked once, when made, and not waited for: no connection before the answer.
        EXPECT_EQ(time.asks, 1);
        EXPECT_FALSE(connection.HasConnection());
        EXPECT_FALSE(connection.ServerTimeAnswered().IsCompleted());
        Tick();
        EXPECT_TRUE(connection.ServerTimeAnswered().IsCompletedSuccessfully());
        EXPECT_EQ(connection.HasConnection(), c.connected);
        // Asking twice must give the same result without a new ask for the time: the count below
        // is still 1.
        EXPECT_EQ(connection.HasConnection(), c.connected);
        EXPECT_EQ(time.asks, 1);
    }
}

TEST_F(CloudSupportServicesTest, ADeviceThatStartedOfflineConnectsWhenAskedAgain) {
    ScriptedServerTime time;
    time.answers = {-1, 1'700'000'000};
    ConnectionService connection(time);
    Tick();
    EXPECT_FALSE(connection.HasConnection());
    connection.CacheServerTime();
    connection.CacheServerTime();  // one ask at a time
    // One ask came from the constructor and one from the first CacheServerTime(); the second call
    // found that one unanswered and added none.
    EXPECT_EQ(time.asks, 2);
    EXPECT_FALSE(connection.HasConnection());  // the last answer stands until the new one comes
    Tick();
    EXPECT_TRUE(connection.HasConnection());
}

// The scene ends before the time service answers: whatever waited for the answer ends there, and the late answer
// lands nowhere.
TEST_F(CloudSupportServicesTest, AnAskUnansweredWhenTheServiceGoesEndsCancelled) {
    ScriptedServerTime time;
    time.answers = {1'700'000'000};
    auto connection = std::make_unique<ConnectionService>(time);
    // Taken before the reset, because the service cannot be asked for it afterwards.
    const engine::Task<> answered = connection->ServerTimeAnswered();
    connection.reset();
    EXPECT_TRUE(answered.IsCanceled());
    // This frame runs the posted answer, whose callback came from the destroyed service; it must
    // not turn the cancelled task into a completed one.
    Tick();
    EXPECT_TRUE(answered.IsCanceled());
}

TEST_F(CloudSupportServicesTest, TheDeviceIdIsKeptOnceMadeAndNotFlushed) {
    test::TempDataFolder folder;
    ASSERT_TRUE(engine::Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>()));
    const int flushes = engine::Preferences::flushCount();
    const std::string made = HardwareData::DeviceId();
    EXPECT_EQ(made, engine::SystemInfo::deviceUniqueIdentifier());
    EXPECT_EQ(engine::Preferences::GetString(AuthConstants::PLAYER_PREFS_DEVICE_ID), made);
    EXPECT_EQ(engine::Preferences::flushCount(), flushes);

    // A stored id wins over the one the system reports, so a device keeps its id if the system
    // value changes.
    engine::Preferences::SetString(AuthConstants::PLAYER_PREFS_DEVICE_ID, "device-from-an-earlier-run");
    EXPECT_EQ(HardwareData::DeviceId(), "device-from-an-earlier-run");
}

}  // namespace
}  // namespace vexa
