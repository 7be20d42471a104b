#include "framework/core/ServerTime.h"

#include "engine/app/Application.h"
#include "tests/support/EngineFixture.h"

namespace {

using vexa::ServerTime;

struct ScriptedServerTime : vexa::IServerTimeSource {
    std::int32_t answer = 1'800'000'000;
    int calls = 0;
    std::int32_t GetServerTime() override {
        ++calls;
        return answer;
    }
};

class ServerTimeTest : public vexa::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        source = std::make_shared<ScriptedServerTime>();
        ServerTime::SetSource(source);
    }
    std::shared_ptr<ScriptedServerTime> source;
};

TEST_F(ServerTimeTest, NowCountsWholeRealSecondsFromTheFetch) {
    clock_->Advance(5.0);
    EXPECT_EQ(ServerTime::Now(), 1'800'000'000);  // the first use fetches
    clock_->Advance(2.9);
    EXPECT_EQ(ServerTime::Now(), 1'800'000'002);
    EXPECT_EQ(source->calls, 1);
}

TEST_F(ServerTimeTest, AValidTimeIsNotFetchedAgain) {
    EXPECT_TRUE(ServerTime::IsValid());
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_TRUE(ServerTime::IsValid());
    EXPECT_EQ(source->calls, 1);
}

TEST_F(ServerTimeTest, WithoutAValidTimeItFetchesOnlyWhenTheNetworkIsThere) {
    source->answer = -1;
    EXPECT_FALSE(ServerTime::IsValid());  // the first use fetched, failed, and tried once more
    EXPECT_EQ(source->calls, 2);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(ServerTime::IsValid());
    EXPECT_EQ(source->calls, 2);

    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    source->answer = 1'900'000'000;
    clock_->Advance(10.0);
    EXPECT_TRUE(ServerTime::IsValid());
    clock_->Advance(3.5);
    EXPECT_EQ(ServerTime::Now(), 1'900'000'003);  // counted from the re-fetch
}

TEST_F(ServerTimeTest, NoSourceMeansNoServerTime) {
    ServerTime::SetSource(nullptr);
    EXPECT_FALSE(ServerTime::IsValid());
    EXPECT_LE(ServerTime::Now(), 0);
}

}  // namespace
