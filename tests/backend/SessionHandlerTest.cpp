/*
 * Tests the session's life: restoring, retrying, reading the account and logging out. Timing and
 * cancellation use a scripted authentication handler that answers at once; the rest goes through
 * the real one and the development server, with planned faults. Besides the returned results, the
 * tests watch the events raised, the recorded log and the stored preferences.
 */
#include "backend/session/SessionHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/auth/AuthConstants.h"
#include "backend/auth/AuthHandler.h"
#include "backend/auth/MockAuthProvider.h"
#include "engine/app/SystemInfo.h"
#include "engine/prefs/Preferences.h"
#include "tests/backend/DevServerFixture.h"
#include "tests/backend/RecordingLogger.h"
#include "tests/support/PollUntil.h"

namespace vexa {
namespace {

using engine::Preferences;

// An authentication handler that answers at once from a script and counts its calls.
class ScriptedAuthHandler final : public IAuthHandler {
public:
    engine::Task<Response<ServerSessionPtr>> Restore(std::string deviceId) override {
        // Keeps the ids in call order, so the list's size doubles as the number of attempts.
        restores.push_back(std::move(deviceId));
        return engine::FromResult(restoreResult);
    }
    engine::Task<Response<>> LogoutAsync(ServerSessionPtr) override { return engine::FromResult(logoutResult); }
    engine::Task<Response<ServerSessionPtr>> LoginAsync() override { return engine::FromResult(restoreResult); }

    // Fails by default, so a test that wants refused restores needs no setup. LoginAsync answers
    // with it too.
    Response<ServerSessionPtr> restoreResult{BackendError::ServerResponse(500, 13, "down")};
    Response<> logoutResult;
    std::vector<std::string> restores;
};

// Provides a real AuthHandler on the fixture's client; each test builds its own SessionHandler, as
// some need the scripted handler instead.
class SessionHandlerTest : public test::DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        auth_ = std::make_unique<AuthHandler>("1.2.3", *client_, logger_, provider_);
    }
    void TearDown() override {
        auth_.reset();
        DevServerFixture::TearDown();
    }

    // Matches the whole line, so other errors in the log do not disturb the count.
    int Canceled() const {
        int n = 0;
        for (const auto& line : logger_.errors)
            n += line == "[SessionHandler] Restore session operation canceled." ? 1 : 0;
        return n;
    }

    test::RecordingLogger logger_;
    MockAuthProvider provider_;
    std::unique_ptr<AuthHandler> auth_;
};

TEST_F(SessionHandlerTest, ARefusedRestoreIsRetriedEveryTenSecondsUntilCancelled) {
    ScriptedAuthHandler scripted;
    SessionHandler handler(engine::CancellationTokenSource(), scripted, *client_, logger_);
    int initialized = 0;
    const auto sub = handler.OnInitialized().Subscribe([&] { ++initialized; });

    const engine::Task<> attempts = handler.AttemptRestoreSession();
    // The script answers at once, so the first attempt is over before the call returns. The
    // handler then counts as initialised although the restore was refused: the flag tells that an
    // attempt has ended, not that it worked.
    EXPECT_EQ(scripted.restores.size(), 1u);
    EXPECT_TRUE(handler.Initialized());
    EXPECT_EQ(initialized, 1);

    // Each round stops at 9.5 seconds, short of the retry, then passes it at 10.1. The surplus of
    // 0.1 a round adds up to 0.2 by the third, where 29.7 is still below 30, so the early check
    // holds throughout.
    for (std::size_t expected = 2; expected <= 4; ++expected) {
        Tick(9.5);
        EXPECT_EQ(scripted.restores.size(), expected - 1);
        Tick(0.6);
        EXPECT_EQ(scripted.restores.size(), expected);
    }
    // Later attempts do not raise the event again.
    EXPECT_EQ(initialized, 1);
    EXPECT_FALSE(attempts.IsCompleted());

    handler.Dispose();
    // Gives the waiting loop a turn to notice the cancellation.
    Tick();
    ASSERT_TRUE(attempts.IsCompleted());
    // Cancellation ends the loop normally: it is logged, not thrown to whoever reads the task.
    EXPECT_NO_THROW(attempts.Get());
    EXPECT_EQ(Canceled(), 1);
    // Disposing again cancels nothing new and logs nothing.
    handler.Dispose();
    // Long enough for two more retries if the loop were still alive.
    Tick(20.0);
    EXPECT_EQ(Canceled(), 1);
    EXPECT_EQ(scripted.restores.size(), 4u);
}

TEST_F(SessionHandlerTest, ASuccessfulRestoreReadsTheAccountAndRaisesSessionChangeOnce) {
    SessionHandler handler(engine::CancellationTokenSource(), *auth_, *client_, logger_);
    int changes = 0;
    const auto sub = handler.OnSessionChange().Subscribe([&] { ++changes; });
    // The counter runs on across tests, so it is compared with its value before the restore.
    const int flushes = Preferences::flushCount();

    const Response<> result = Await(handler.RestoreSession());
    ASSERT_FALSE(result.Failed()) << result.Exception()->ToString();
    ASSERT_NE(handler.Session(), nullptr);
    ASSERT_TRUE(handler.Account().has_value());
    // Both must name the same user: the account is read with the session just obtained.
    EXPECT_EQ(handler.Account()->user.id, handler.Session()->UserId());
    EXPECT_EQ(changes, 1);

    // The stored device id was empty: the engine's id is stored and is the account's device.
    const std::string engineId = engine::SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(Preferences::GetString(AuthConstants::PLAYER_PREFS_DEVICE_ID), engineId);
    EXPECT_EQ(handler.Account()->deviceIds, std::vector<std::string>{engineId});
    // Only the authentication's providerAuth write flushed.
    EXPECT_EQ(Preferences::flushCount(), flushes + 1);
}

TEST_F(SessionHandlerTest, AFailedAccountReadDropsTheSessionAndTheAttemptRetries) {
    SessionHandler handler(engine::CancellationTokenSource(), *auth_, *client_, logger_);
    int changes = 0;
    const auto sub = handler.OnSessionChange().Subscribe([&] { ++changes; });
    // The sign-in itself works; the fault hits the account read that follows it.
    ASSERT_TRUE(server_->FailWithStatus("/v2/account", 500));

    const engine::Task<> attempts = handler.AttemptRestoreSession();
    ASSERT_TRUE(test::PollUntil(
        "the handler is initialised", [&] { return handler.Initialized(); }, test::Poll::RealTime(0.0)));
    // A session without its account is not kept, so callers never see one without the other here,
    // and no change is raised for it.
    EXPECT_EQ(handler.Session(), nullptr);
    EXPECT_FALSE(handler.Account().has_value());
    EXPECT_EQ(changes, 0);
    ASSERT_EQ(logger_.errors.size(), 1u);
    EXPECT_EQ(logger_.errors[0].rfind("[SessionHandler] Failed retrieve account: ServerResponseError: (500)", 0), 0u);

    // Ten seconds on, the second attempt finds the server well.
    Tick(10.1);
    ASSERT_TRUE(test::PollUntil(
        "the attempts have ended", [&] { return attempts.IsCompleted(); }, test::Poll::RealTime(0.0)));
    EXPECT_NE(handler.Session(), nullptr);
    // Counts the second attempt alone, since the failed one raised nothing.
    EXPECT_EQ(changes, 1);
}

TEST_F(SessionHandlerTest, LogoutClearsOnlyTheSessionAndARefusedOneKeepsIt) {
    SessionHandler handler(engine::CancellationTokenSource(), *auth_, *client_, logger_);
    ASSERT_FALSE(Await(handler.RestoreSession()).Failed());
    // Subscribed after the restore, so that its own change is not counted.
    int changes = 0;
    const auto sub = handler.OnSessionChange().Subscribe([&] { ++changes; });

    ASSERT_TRUE(server_->FailWithStatus("/v2/session/logout", 500));
    EXPECT_TRUE(Await(handler.Logout()).Failed());
    // The session is cleared only once the server has accepted the logout, so a refused one can be
    // tried again, as the next call does.
    EXPECT_NE(handler.Session(), nullptr);

    EXPECT_FALSE(Await(handler.Logout()).Failed());
    EXPECT_EQ(handler.Session(), nullptr);
    // The account outlives the session, so its presence does not mean that someone is signed in.
    EXPECT_TRUE(handler.Account().has_value());
    // Logging out raises no session change; code that must react to it cannot rely on that event.
    EXPECT_EQ(changes, 0);
}

TEST_F(SessionHandlerTest, AStoredDeviceIdIsTheOneRestoredWith) {
    ScriptedAuthHandler scripted;
    SessionHandler handler(engine::CancellationTokenSource(), scripted, *client_, logger_);
    // Set after the handler is built, which shows that the id is read when restoring and not at
    // construction.
    Preferences::SetString(AuthConstants::PLAYER_PREFS_DEVICE_ID, "stored-device-id");
    EXPECT_TRUE(Await(handler.RestoreSession()).Failed());
    // The one entry also shows that RestoreSession makes a single attempt; retrying belongs to
    // AttemptRestoreSession.
    EXPECT_EQ(scripted.restores, std::vector<std::string>{"stored-device-id"});
    EXPECT_EQ(handler.Session(), nullptr);
}

}  // namespace
}  // namespace vexa
