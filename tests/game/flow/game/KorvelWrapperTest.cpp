// The cloud save's connection test on the SDK's real time request, against a time service on the loopback.
#include "game/flow/game/KorvelWrapper.h"

#include <atomic>
#include <string>

#include "backend/cloudsave/ConnectionService.h"
#include "tests/publishing/KorvelFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PollUntil.h"

namespace vexa {
namespace {

class KorvelWrapperTest : public test::KorvelFixture {
protected:
    void SetUp() override {
        KorvelFixture::SetUp();
        server_.server().Get("/info", [this](const httplib::Request&, httplib::Response& res) {
            if (hold_) server_.HoldRequest();
            res.set_content(R"({"ts_int": )" + std::to_string(answer_.load()) + "}", "application/json");
        });
        server_.Start();
        settings_.timeBaseUrl = server_.Url("");
        settings_.timeRequestTimeoutSeconds = 5;
        StartUp();
    }

    // Frames until the connection test has its answer; the cap only keeps a broken client from hanging the suite.
    void AwaitAnswer(const ConnectionService& connection) {
        const engine::Task<> answered = connection.ServerTimeAnswered();
        ASSERT_TRUE(test::PollUntil(
            "the connection test has its answer", [&] { return answered.IsCompleted(); }, test::Poll::RealTime()));
        ASSERT_TRUE(answered.IsCompletedSuccessfully());
    }

    KorvelWrapper wrapper_;
    std::atomic<bool> hold_{false};
    std::atomic<std::int64_t> answer_{1'700'000'000};
    // Last, so it stops (and releases held handlers) before the members its handlers use are gone.
    test::LoopbackHttpServer server_;
};

TEST_F(KorvelWrapperTest, ATimePast2038CountsAsAConnection) {
    answer_ = 4'102'444'800;  // 2100-01-01
    ConnectionService connection(wrapper_);
    AwaitAnswer(connection);
    EXPECT_TRUE(connection.ServerTimeReceived());
    EXPECT_TRUE(connection.HasConnection());
}

// A service that takes the connection and says nothing: the connection test and the frames after it go on without
// it, and its answer still counts when it comes within the time limit.
TEST_F(KorvelWrapperTest, ASilentTimeServiceHoldsNoFrame) {
    hold_ = true;
    ConnectionService connection(wrapper_);
    ASSERT_TRUE(server_.WaitUntilHeld(1));
    Frames(3);
    EXPECT_FALSE(connection.HasConnection());
    server_.Release();
    AwaitAnswer(connection);
    EXPECT_TRUE(connection.HasConnection());
}

TEST_F(KorvelWrapperTest, NoTimeServiceIsNoConnection) {
    settings_.timeBaseUrl = test::LoopbackHttpServer::RefusingUrl("");
    KorvelManager::ResetForTests();
    KorvelManager::Init("game-1", nullptr, settings_);
    ConnectionService connection(wrapper_);
    AwaitAnswer(connection);
    EXPECT_FALSE(connection.ServerTimeReceived());
    EXPECT_FALSE(connection.HasConnection());
}

}  // namespace
}  // namespace vexa
