/*
 * Runs AccountLinkingHandler against the local dev server, with a fake Google sign-in behind the
 * real PlayGamesAuthProvider. SetUp restores a session and gives the account three devices; tests
 * then link it and compare three views: the returned result, the account held by the
 * SessionHandler, and the server's own answer. Faults planned on the server are used up by the
 * next matching request, which lets a test prove that a request was or was not sent. Since the
 * held account changes only when it is read again, some tests refresh it before checking.
 */
#include "backend/cloudsave/AccountLinkingHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/auth/AuthHandler.h"
#include "backend/auth/MockAuthProvider.h"
#include "backend/auth/PlayGamesAuthProvider.h"
#include "backend/session/SessionHandler.h"
#include "platform/FakeGameServicesSignIn.h"
#include "platform/GameServicesSignIn.h"
#include "tests/backend/DevServerFixture.h"
#include "tests/backend/RecordingLogger.h"
#include "tests/backend/ServerFaultCases.h"

namespace vexa {
namespace {

// A device account on the local server with this installation's id and two more devices of the player.
class AccountLinkingHandlerTest : public test::DevServerFixture {
protected:
    // The order matters: the fake sign-in is installed before the provider is built, and the
    // handler comes last because it is made from the provider and the session handler.
    void SetUp() override {
        DevServerFixture::SetUp();
        signIn_ = std::make_shared<platform::FakeGameServicesSignIn>();
        platform::GameServicesSignIn::Set(signIn_);
        playGames_ = std::make_unique<PlayGamesAuthProvider>();
        auth_ = std::make_unique<AuthHandler>("1.0.0", *client_, logger_, deviceProvider_);
        sessions_ = std::make_unique<SessionHandler>(engine::CancellationTokenSource(), *auth_, *client_, logger_);
        ASSERT_FALSE(Await(sessions_->RestoreSession()).Failed());
        for (const char* device : {"device-tablet-0001", "device-laptop-0002"})
            ASSERT_FALSE(Await(client_->LinkDevice(sessions_->Session(), device)).Failed());
        // The two devices were linked through the client directly, behind the session handler's
        // back, so its account has to be read again before it shows all three.
        ASSERT_FALSE(Await(sessions_->RefreshAccount()).Failed());
        handler_ = std::make_unique<AccountLinkingHandler>(logger_, *client_, *playGames_, *sessions_, "test-box");
    }
    // Takes things down in reverse order of building, so no object outlives one it was constructed
    // with, and does so before the base fixture ends.
    void TearDown() override {
        handler_.reset();
        sessions_.reset();
        auth_.reset();
        playGames_.reset();
        DevServerFixture::TearDown();
    }

    // Needs an account already read; SetUp sees to that.
    const ServerAccount& Account() const { return *sessions_->Account(); }
    // Asks the server without creating an account, so an empty string means that no account owns
    // this Google identity.
    std::string UserOfGoogle(const std::string& token) {
        const auto found = Await(client_->AuthenticateGoogle(token, false, nullptr));
        return found.Failed() ? std::string() : found.Payload()->UserId();
    }

    test::RecordingLogger logger_;
    MockAuthProvider deviceProvider_;
    std::shared_ptr<platform::FakeGameServicesSignIn> signIn_;
    std::unique_ptr<PlayGamesAuthProvider> playGames_;
    std::unique_ptr<AuthHandler> auth_;
    std::unique_ptr<SessionHandler> sessions_;
    std::unique_ptr<AccountLinkingHandler> handler_;
};

TEST_F(AccountLinkingHandlerTest, ALinkTiesTheSignInAndRemovesEveryDevice) {
    // The restored device plus the two linked in SetUp.
    ASSERT_EQ(Account().deviceIds.size(), 3u);
    EXPECT_FALSE(Await(handler_->IsAccountLinked()).Payload());

    const auto linked = Await(handler_->LinkAsync());
    ASSERT_FALSE(linked.Failed()) << linked.Exception()->ToString();
    EXPECT_EQ(UserOfGoogle("code-1"), sessions_->Session()->UserId());
    // The account was read again: its Google id is there and no device is left, this one included.
    EXPECT_EQ(Account().user.googleId, "google-code-1");
    EXPECT_TRUE(Account().deviceIds.empty());
    EXPECT_TRUE(logger_.errors.empty());

    // Answered from the account in hand: a failing server is not asked.
    ASSERT_TRUE(server_->FailWithStatus("/v2/account", 500));
    EXPECT_TRUE(Await(handler_->IsAccountLinked()).Payload());
}

TEST_F(AccountLinkingHandlerTest, AnAccountWithAGoogleIdIsRefusedWithoutAskingTheServer) {
    ASSERT_FALSE(Await(handler_->LinkAsync()).Failed());
    // A fault planned on the link request serves as a detector: if the second LinkAsync sent
    // anything, it would use the fault up.
    ASSERT_TRUE(server_->FailWithStatus("/v2/account/link/google", 500));
    const auto again = Await(handler_->LinkAsync());
    ASSERT_TRUE(again.Failed());
    const std::string message = "The account is already linked to a Google account: google-code-1";
    EXPECT_EQ(again.Exception()->Message(), message);
    EXPECT_EQ(logger_.errors, std::vector<std::string>{message});
    // The planned fault still waits: nothing was sent.
    EXPECT_EQ(Await(client_->LinkGoogle(sessions_->Session(), "code-9")).Exception()->StatusCode(), 500);
}

TEST_F(AccountLinkingHandlerTest, AnIdentityOwnedByAnotherAccountComesBackAs409) {
    // Another account claims the identity first. "code-1" is also the code the fake sign-in hands
    // to LinkAsync, as the first test shows, so the two collide.
    ASSERT_FALSE(Await(client_->AuthenticateGoogle("code-1", true, nullptr)).Failed());
    const auto refused = Await(handler_->LinkAsync());
    ASSERT_TRUE(refused.Failed());
    EXPECT_EQ(refused.Exception()->StatusCode(), 409);
    ASSERT_EQ(logger_.errors.size(), 1u);
    EXPECT_EQ(logger_.errors[0].rfind("Failed to link account: ", 0), 0u);
    // Nothing was unlinked.
    ASSERT_FALSE(Await(sessions_->RefreshAccount()).Failed());
    // The count comes from the account just read again, so it speaks for the server and not for an
    // old copy.
    EXPECT_EQ(Account().deviceIds.size(), 3u);
}

TEST_F(AccountLinkingHandlerTest, ServerFaultsOnTheLinkAreReturnedWithTheirKindAndLoggedOnce) {
    using test::ServerFault;
    // All rows share one account, which works only because each link fails; had one gone through,
    // the next row would be refused as already linked before reaching its fault.
    for (const test::ServerFaultCase& c :
         test::ServerFaultCases({ServerFault::Status500, ServerFault::Status401, ServerFault::Dropped})) {
        SCOPED_TRACE(c.name);
        logger_.errors.clear();
        ASSERT_TRUE(c.Plan(*server_, "/v2/account/link/google"));
        const auto result = Await(handler_->LinkAsync());
        ASSERT_TRUE(result.Failed());
        EXPECT_EQ(result.Exception()->Kind(), c.kind);
        EXPECT_EQ(result.Exception()->StatusCode(), c.status);
        EXPECT_EQ(logger_.errors.size(), 1u);
        EXPECT_EQ(Account().deviceIds.size(), 3u);
    }
}

TEST_F(AccountLinkingHandlerTest, AFailedUnlinkStopsTheLoopButTheLinkStands) {
    // Only one unlink request is made to fail. A loop that carried on would remove the other two
    // devices and leave one, so the three counted at the end show that it stopped.
    ASSERT_TRUE(server_->FailWithStatus("/v2/account/unlink/device", 500));
    ASSERT_FALSE(Await(handler_->LinkAsync()).Failed());
    ASSERT_EQ(logger_.errors.size(), 1u);
    EXPECT_EQ(logger_.errors[0].rfind("Failed to unlink devices: ", 0), 0u);
    // The id was missing before the link, so finding it here also shows that the account was read
    // again after the failed unlink.
    EXPECT_EQ(Account().user.googleId, "google-code-1");
    EXPECT_EQ(Account().deviceIds.size(), 3u);
}

TEST_F(AccountLinkingHandlerTest, TheStandInProviderMarksTheAccountAndThenReadsItAsLinked) {
    // A second handler over the same session, this time with the mock provider in place of Play
    // Games.
    AccountLinkingHandler handler(logger_, *client_, deviceProvider_, *sessions_, "test-box");
    EXPECT_FALSE(Await(handler.IsAccountLinked()).Payload());
    const std::string username = Account().user.username;
    ASSERT_FALSE(Await(handler.LinkAsync()).Failed());
    // This provider leaves its mark in the display name, built from the last constructor argument;
    // the username and the devices stay as they were.
    EXPECT_EQ(Account().user.displayName, "[Editor] test-box");
    EXPECT_EQ(Account().user.username, username);
    EXPECT_EQ(Account().deviceIds.size(), 3u);
    EXPECT_TRUE(Await(handler.IsAccountLinked()).Payload());

    // Unlike the Google path, the check with this provider does ask the server, so a failing
    // account request turns into a failed result and a log line.
    ASSERT_TRUE(server_->FailWithStatus("/v2/account", 500));
    const auto failed = Await(handler.IsAccountLinked());
    ASSERT_TRUE(failed.Failed());
    EXPECT_EQ(logger_.errors.back().rfind("Failed to check if account is linked: ", 0), 0u);
}

}  // namespace
}  // namespace vexa
