#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "backend/auth/AuthConstants.h"
#include "backend/cloudsave/ConnectionService.h"
#include "backend/cloudsave/HardwareData.h"
#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "tests/backend/DevServerFixture.h"

namespace vexa {
namespace {

using engine::NetworkReachability;

class ScriptedServerTime final : public IKorvelWrapper {
public:
    std::int32_t GetServerTime() override {
        ++asks;
        return answers.empty() ? -1 : answers[static_cast<std::size_t>(asks - 1) % answers.size()];
    }
    std::vector<std::int32_t> answers;
    int asks = 0;
};

class CloudSupportServicesTest : public test::EngineFixture {
protected:
    void TearDown() override {
        engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        EngineFixture::TearDown();
    }
};

TEST_F(CloudSupportServicesTest, AConnectionNeedsTheServerTimeAndANetwork) {
    struct Case {
        std::int32_t serverTime;
        NetworkReachability network;
        bool connected;
    };
    const std::vector<Case> cases = {
        {1'700'000'000, NetworkReachability::ReachableViaLocalAreaNetwork, true},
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
        EXPECT_EQ(connection.HasConnection(), c.connected);
        EXPECT_EQ(connection.HasConnection(), c.connected);
        // Asked once, when made: the ask blocks.
        EXPECT_EQ(time.asks, 1);
    }
}

TEST_F(CloudSupportServicesTest, ADeviceThatStartedOfflineConnectsWhenAskedAgain) {
    ScriptedServerTime time;
    time.answers = {-1, 1'700'000'000};
    ConnectionService connection(time);
    EXPECT_FALSE(connection.HasConnection());
    connection.CacheServerTime();
    EXPECT_TRUE(connection.HasConnection());
}

TEST_F(CloudSupportServicesTest, TheDeviceIdIsKeptOnceMadeAndNotFlushed) {
    test::TempDataFolder folder;
    ASSERT_TRUE(engine::Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>()));
    const int flushes = engine::Preferences::flushCount();
    const std::string made = HardwareData::DeviceId();
    EXPECT_EQ(made, engine::SystemInfo::deviceUniqueIdentifier());
    EXPECT_EQ(engine::Preferences::GetString(AuthConstants::PLAYER_PREFS_DEVICE_ID), made);
    EXPECT_EQ(engine::Preferences::flushCount(), flushes);

    engine::Preferences::SetString(AuthConstants::PLAYER_PREFS_DEVICE_ID, "device-from-an-earlier-run");
    EXPECT_EQ(HardwareData::DeviceId(), "device-from-an-earlier-run");
}

}  // namespace
}  // namespace vexa
