// The server clock on the SDK's time request once the game's start-up hook has run.
#include "game/core/publishing/KorvelTimeSource.h"

#include <cstdlib>

#include "framework/core/ServerTime.h"
#include "game/core/publishing/KorvelConfig.h"
#include "tests/publishing/KorvelFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/PollUntil.h"

namespace vexa {
namespace {

class KorvelTimeSourceTest : public test::KorvelFixture {
protected:
    void SetUp() override {
        KorvelFixture::SetUp();
        // The answer, 4102444800, is above 2147483647, the largest signed 32-bit number, so a
        // clock that narrowed it would not give it back.
        server_.server().Get("/info", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"ts_int": 4102444800})", "application/json");
        });
        server_.Start();
    }
    void TearDown() override {
        // The variable belongs to the whole process and would point later tests at a server that
        // is gone.
        unsetenv(KorvelConfig::TimeUrlSetting);
        KorvelFixture::TearDown();
    }

    test::LoopbackHttpServer server_;
};

TEST_F(KorvelTimeSourceTest, TheServerClockRunsOnTheSdksTimePast2038) {
    // The address has to be in place before Init, which starts the request.
    setenv(KorvelConfig::TimeUrlSetting, server_.Url("").c_str(), 1);
    KorvelConfig::Init();
    EXPECT_FALSE(ServerTime::IsValid());  // asked, not waited for
    // The reply crosses a real socket, so the wait runs on real time.
    ASSERT_TRUE(test::PollUntil(
        "the server clock is set", [] { return ServerTime::IsValid(); }, test::Poll::RealTime()));
    EXPECT_EQ(ServerTime::Now(), 4'102'444'800);
}

}  // namespace
}  // namespace vexa
