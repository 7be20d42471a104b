/*
 * Drives PlayGamesAuthProvider against a fake platform sign-in that records its calls in order,
 * and MockAuthProvider on its own. The fixture installs the fake first; a test then scripts its
 * status, code and player id, runs Authenticate and reads back what the provider holds.
 * Authentication takes two platform requests, the sign-in and then the server access. With
 * holdAnswers set, the fake keeps each answer until DeliverHeld, so a test can stop between the
 * two or let the time limit pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/auth/MockAuthProvider.h"
#include "backend/auth/PlayGamesAuthProvider.h"
#include "platform/FakeGameServicesSignIn.h"
#include "platform/GameServicesSignIn.h"
#include "tests/support/EngineFixture.h"

namespace vexa {
namespace {

class PlayGamesAuthProviderTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        signIn_ = std::make_shared<platform::FakeGameServicesSignIn>();
        // Providers are constructed without a platform argument, so the fake has to be installed
        // before a test body builds one.
        platform::GameServicesSignIn::Set(signIn_);
    }

    std::shared_ptr<platform::FakeGameServicesSignIn> signIn_;
};

TEST_F(PlayGamesAuthProviderTest, EveryConstructionSetsDebugLoggingThenActivates) {
    PlayGamesAuthProvider first;
    PlayGamesAuthProvider second;
#ifdef NDEBUG
    const std::string debug = "debug:off";
#else
    const std::string debug = "debug:on";
#endif
    // Two constructions give four entries: the second provider repeats both calls instead of
    // relying on what the first one set up.
    EXPECT_EQ(signIn_->calls, (std::vector<std::string>{debug, "activate", debug, "activate"}));
}

TEST_F(PlayGamesAuthProviderTest, FailedSignInsReportTheirCauseAndKeepAnEarlierCode) {
    struct Case {
        platform::SignInStatus status;
        std::string code;
        std::string error;
        std::vector<std::string> calls;
    };
    // The third row signs in but gets an empty code, so its failure comes from the second request
    // and "server-access" is among its calls. The other two stop after "sign-in".
    const std::vector<Case> cases = {
        {platform::SignInStatus::Canceled, "c", "Authentication failed with status: Canceled", {"sign-in"}},
        {platform::SignInStatus::InternalError, "c", "Authentication failed with status: InternalError", {"sign-in"}},
        {platform::SignInStatus::Success, "", "Failed to retrieve token", {"sign-in", "server-access"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        PlayGamesAuthProvider provider;
        // A successful first round gives the provider "first-code" and "p-1", the values that the
        // failed second round must leave alone.
        signIn_->code = "first-code";
        signIn_->playerId = "p-1";
        ASSERT_FALSE(provider.Authenticate().Get().Failed());

        signIn_->status = c.status;
        signIn_->code = c.code;
        signIn_->playerId = "p-2";
        // Construction and the first round have already filled the call list; without clearing it
        // the expected lists would not match.
        signIn_->calls.clear();
        ClearLog();
        const Response<> result = provider.Authenticate().Get();

        ASSERT_TRUE(result.Failed());
        EXPECT_EQ(result.Exception()->Message(), c.error);
        EXPECT_EQ(signIn_->calls, c.calls);
        EXPECT_EQ(Logged(engine::LogType::Error), std::vector<std::string>{c.error});
        EXPECT_TRUE(provider.Authenticated());
        EXPECT_EQ(provider.Token(), "first-code");
        EXPECT_EQ(provider.UserId(), "p-1");
        // The fake is shared by the rows: left at Canceled, it would fail the next row's first
        // round.
        signIn_->status = platform::SignInStatus::Success;
    }
}

TEST_F(PlayGamesAuthProviderTest, ACancelledFirstSignInLeavesTheProviderUnauthenticated) {
    PlayGamesAuthProvider provider;
    signIn_->status = platform::SignInStatus::Canceled;
    EXPECT_TRUE(provider.Authenticate().Get().Failed());
    EXPECT_FALSE(provider.Authenticated());
    EXPECT_EQ(provider.Token(), "");
}

TEST_F(PlayGamesAuthProviderTest, WaitsForEachPlatformAnswerThenHoldsCodeAndPlayer) {
    PlayGamesAuthProvider provider;
    signIn_->holdAnswers = true;
    signIn_->code = "access-7";
    signIn_->playerId = "player-7";
    const auto task = provider.Authenticate();

    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(signIn_->DeliverHeld(), 1);  // the sign-in answers; the access request is asked only now
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(signIn_->DeliverHeld(), 1);
    ASSERT_TRUE(task.IsCompleted());

    EXPECT_FALSE(task.Get().Failed());
    EXPECT_TRUE(provider.Authenticated());
    EXPECT_EQ(provider.Token(), "access-7");
    EXPECT_EQ(provider.UserId(), "player-7");
}

TEST_F(PlayGamesAuthProviderTest, APlatformThatNeverAnswersFailsAfterTheLimitInsteadOfHanging) {
    struct Case {
        const char* name;
        int answersBeforeSilence;  // the sign-in answers, then the access request does not
        std::string error;
    };
    const std::vector<Case> cases = {
        {"sign-in", 0, "Authentication timed out: the platform sign-in did not answer."},
        {"access code", 1, "Authentication timed out: no access code came."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayGamesAuthProvider provider;
        signIn_->holdAnswers = true;
        const auto task = provider.Authenticate();
        if (c.answersBeforeSilence == 1) {
            // The sign-in is answered one second before its limit, and almost a whole further
            // limit then passes without a timeout. The wait for the access code is therefore
            // measured from its own start.
            Tick(PlayGamesAuthProvider::kWaitLimitSeconds - 1.0);
            ASSERT_EQ(signIn_->DeliverHeld(), 1);
        }
        Tick(PlayGamesAuthProvider::kWaitLimitSeconds - 1.0);
        EXPECT_FALSE(task.IsCompleted());
        // Moves the current wait from one second before the limit to half a second past it.
        Tick(1.5);
        ASSERT_TRUE(task.IsCompleted());
        ASSERT_TRUE(task.Get().Failed());
        EXPECT_EQ(task.Get().Exception()->Message(), c.error);
        EXPECT_FALSE(provider.Authenticated());
        // A late answer changes nothing.
        signIn_->DeliverHeld();
        EXPECT_FALSE(provider.Authenticated());
        signIn_->holdAnswers = false;
    }
}

TEST(MockAuthProviderTest, SupportedAlwaysAndAuthenticatedAfterItsFirstAuthenticate) {
    MockAuthProvider provider;
    EXPECT_TRUE(provider.Supported());
    EXPECT_FALSE(provider.Authenticated());
    EXPECT_FALSE(provider.Authenticate().Get().Failed());
    EXPECT_TRUE(provider.Authenticated());
    EXPECT_TRUE(provider.Supported());
}

}  // namespace
}  // namespace vexa
