/*
 * Exercises AuthHandler against the local dev server, with tokens and the provider flag kept in
 * Preferences. Restore has three ways to a session: a device login when no tokens are stored, a
 * refresh while the stored session is valid, and a new login once it has expired or the refresh is
 * refused with 401 or 404. LoginAsync goes through the auth provider instead. The tests tell these
 * routes apart by what they leave behind: the user id, the stored tokens, the provider flag, the
 * fake sign-in's calls and the log.
 */
#include "backend/auth/AuthHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/auth/AuthConstants.h"
#include "backend/auth/MockAuthProvider.h"
#include "backend/auth/PlayGamesAuthProvider.h"
#include "engine/app/SystemInfo.h"
#include "engine/prefs/Preferences.h"
#include "platform/FakeGameServicesSignIn.h"
#include "platform/GameServicesSignIn.h"
#include "tests/backend/DevServerFixture.h"
#include "tests/backend/RecordingLogger.h"

namespace vexa {
namespace {

using engine::Preferences;

// The id that Restore logs in with. It is separate from the engine's own device identifier, which
// travels in the session variables and is what the mock provider logs in with.
constexpr const char* kDevice = "device-0123456789";

class AuthHandlerTest : public test::DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        signIn_ = std::make_shared<platform::FakeGameServicesSignIn>();
        platform::GameServicesSignIn::Set(signIn_);
        // Building the provider already makes calls on the sign-in service, so the fake has to be
        // installed first; tests that look at the calls must allow for these or clear them.
        provider_ = std::make_unique<PlayGamesAuthProvider>();
        handler_ = std::make_unique<AuthHandler>("2.7.15.3", *client_, logger_, *provider_);
    }
    // The handler goes first because it was built from the provider, and both go before the base
    // fixture is taken down.
    void TearDown() override {
        handler_.reset();
        provider_.reset();
        DevServerFixture::TearDown();
    }

    // Restores with kDevice and records a failure without stopping, since a fatal assertion cannot
    // be used in a function that returns a value. Callers that go on to use the session therefore
    // check it for null.
    ServerSessionPtr Restored() {
        const auto result = Await(handler_->Restore(kDevice));
        EXPECT_FALSE(result.Failed()) << (result.Failed() ? result.Exception()->ToString() : "");
        return result.Payload();
    }
    std::string StoredAuth() const { return AuthHandler::StoredAuthToken(); }
    std::string StoredRefresh() const { return AuthHandler::StoredRefreshToken(); }
    bool HasProviderAuth() const { return Preferences::HasKey(AuthConstants::PLAYER_PREFS_PROVIDER_AUTH); }
    // Gives -1 when the key is missing, which keeps "never written" apart from the 0 that a device
    // login stores.
    int ProviderAuth() const { return Preferences::GetInt(AuthConstants::PLAYER_PREFS_PROVIDER_AUTH, -1); }
    // Looks the device up without creating an account, so an empty string proves that no login has
    // made one.
    std::string UserOfDevice(const std::string& deviceId) {
        const auto found = Await(client_->AuthenticateDevice(deviceId, false, nullptr));
        return found.Failed() ? std::string() : found.Payload()->UserId();
    }

    test::RecordingLogger logger_;
    std::shared_ptr<platform::FakeGameServicesSignIn> signIn_;
    std::unique_ptr<PlayGamesAuthProvider> provider_;
    std::unique_ptr<AuthHandler> handler_;
};

TEST_F(AuthHandlerTest, WithNoTokensTheDeviceIsAuthenticatedAndTheTokensStored) {
    // Taken before the restore so that the later comparison shows the values were flushed and not
    // merely set.
    const int flushes = Preferences::flushCount();
    const ServerSessionPtr session = Restored();
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(session->Created());
    EXPECT_EQ(StoredAuth(), session->AuthToken());
    EXPECT_EQ(StoredRefresh(), session->RefreshToken());
    // Not in the clear in the store.
    for (const char* key : {AuthConstants::PLAYER_PREFS_AUTH_TOKEN, AuthConstants::PLAYER_PREFS_REFRESH_TOKEN}) {
        // Reads the stored text directly, past the handler's own accessors, to see what is really
        // kept under the key.
        const std::string raw = Preferences::GetString(key);
        EXPECT_FALSE(raw.empty());
        EXPECT_EQ(raw.find(session->AuthToken()), std::string::npos);
        EXPECT_EQ(raw.find(session->RefreshToken()), std::string::npos);
        EXPECT_EQ(raw.find(session->UserId()), std::string::npos);
    }
    EXPECT_EQ(ProviderAuth(), 0);
    EXPECT_GT(Preferences::flushCount(), flushes);
    EXPECT_EQ(UserOfDevice(kDevice), session->UserId());
    // The three variables ride in the session.
    EXPECT_EQ(session->Vars().at("device_id"), engine::SystemInfo::deviceUniqueIdentifier());
    EXPECT_EQ(session->Vars().at("version"), "2.7.15");
    EXPECT_EQ(session->Vars().at("test_group"), "3");
    EXPECT_TRUE(logger_.errors.empty());
}

TEST_F(AuthHandlerTest, AnUnexpiredSessionIsRefreshedAndProviderAuthLeftAlone) {
    const ServerSessionPtr first = Restored();
    // A device login would write 0 here, so the 1 still standing at the end shows that the refresh
    // path was taken.
    Preferences::SetInt(AuthConstants::PLAYER_PREFS_PROVIDER_AUTH, 1);

    const ServerSessionPtr second = Restored();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->Created());
    EXPECT_EQ(second->UserId(), first->UserId());
    // The same user with a new token means that the server issued it; the stored one was not
    // simply handed back.
    EXPECT_NE(second->AuthToken(), first->AuthToken());
    EXPECT_EQ(StoredAuth(), second->AuthToken());
    EXPECT_EQ(second->Vars().at("version"), "2.7.15");
    EXPECT_EQ(ProviderAuth(), 1);
    EXPECT_TRUE(signIn_->calls.size() == 2);  // only the provider's construction
}

TEST_F(AuthHandlerTest, AnExpiredSessionLogsInTheWayTheLastLoginWent) {
    struct Case {
        const char* name;
        int providerAuth;  // -1: the key is missing
        bool signsIn;
    };
    const std::vector<Case> cases = {{"provider", 1, true}, {"device", 0, false}, {"missing", -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the tokens of the previous row, so the first restore is again a device login. The
        // device's account lives on the server and stays the same from row to row.
        Preferences::DeleteAll();
        const ServerSessionPtr first = Restored();
        if (c.providerAuth < 0) {
            Preferences::DeleteKey(AuthConstants::PLAYER_PREFS_PROVIDER_AUTH);
        } else {
            Preferences::SetInt(AuthConstants::PLAYER_PREFS_PROVIDER_AUTH, c.providerAuth);
        }
        // One past the expiry time, so the stored session no longer counts as valid and must be
        // replaced by a login.
        wallClock_->Set(first->ExpireTime() + 1);
        // Drops the calls recorded earlier, the provider's construction included, leaving only
        // those of the second restore.
        signIn_->calls.clear();
        // A different code for each row stands for a different Google identity, one that has no
        // account yet.
        signIn_->code = std::string("code-") + c.name;

        const ServerSessionPtr second = Restored();
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(StoredAuth(), second->AuthToken());
        if (c.signsIn) {
            EXPECT_EQ(signIn_->calls, (std::vector<std::string>{"sign-in", "server-access"}));
            EXPECT_NE(second->UserId(), first->UserId());  // the Google identity's own account
            EXPECT_EQ(ProviderAuth(), 1);
        } else {
            EXPECT_TRUE(signIn_->calls.empty());
            EXPECT_EQ(second->UserId(), first->UserId());
            // In the row with the missing key this also shows that the device login has written
            // the flag.
            EXPECT_EQ(ProviderAuth(), 0);
        }
        // Takes back the jump past the expiry time, so the next row does not start from the moved
        // clock.
        wallClock_->Set(1'700'000'000);
    }
}

TEST_F(AuthHandlerTest, ARefusedRefreshFallsBackToTheDeviceOnlyFor401And404) {
    struct Case {
        int status;
        bool fallsBack;
    };
    for (const Case& c : std::vector<Case>{{401, true}, {404, true}, {500, false}, {409, false}}) {
        SCOPED_TRACE(c.status);
        Preferences::DeleteAll();
        const ServerSessionPtr first = Restored();
        // Set to 1 so that the outcome is visible: a fallback to the device login overwrites it
        // with 0, while a failure leaves it alone.
        Preferences::SetInt(AuthConstants::PLAYER_PREFS_PROVIDER_AUTH, 1);
        logger_.errors.clear();
        ASSERT_TRUE(server_->FailWithStatus("/v2/account/session/refresh", c.status));

        const auto result = Await(handler_->Restore(kDevice));
        if (c.fallsBack) {
            ASSERT_FALSE(result.Failed());
            // The fallback uses the same device id, so the player returns to the same account.
            EXPECT_EQ(result.Payload()->UserId(), first->UserId());
            EXPECT_EQ(StoredAuth(), result.Payload()->AuthToken());
            EXPECT_EQ(ProviderAuth(), 0);
            // A refusal that the fallback repairs is not reported as an error.
            EXPECT_TRUE(logger_.errors.empty());
        } else {
            ASSERT_TRUE(result.Failed());
            EXPECT_EQ(result.Exception()->StatusCode(), c.status);
            ASSERT_EQ(logger_.errors.size(), 1u);
            EXPECT_EQ(logger_.errors[0].rfind("[AuthHandler] Session restore failed: ", 0), 0u);
            EXPECT_NE(logger_.errors[0].find(std::to_string(c.status)), std::string::npos);
            EXPECT_EQ(StoredAuth(), first->AuthToken());  // the tokens stay
            EXPECT_EQ(ProviderAuth(), 1);
        }
    }
}

TEST_F(AuthHandlerTest, UnreadableStoredTokensFailWithOneLineAndNoServerCall) {
    struct Case {
        const char* auth;
        const char* refresh;
    };
    // One empty token beside a filled one does not count as having no tokens: the restore fails
    // instead of turning to a device login. The other row has text in both places that cannot be
    // read back as a token.
    for (const Case& c : std::vector<Case>{{"", "some-refresh"}, {"not-a-token", "x.y.z"}, {"a.%%%.c", ""}}) {
        SCOPED_TRACE(c.auth);
        // Written straight into Preferences, past the encoding the handler uses for its own
        // tokens.
        Preferences::SetString(AuthConstants::PLAYER_PREFS_AUTH_TOKEN, c.auth);
        Preferences::SetString(AuthConstants::PLAYER_PREFS_REFRESH_TOKEN, c.refresh);
        logger_.errors.clear();
        const auto result = Await(handler_->Restore(kDevice));
        EXPECT_TRUE(result.Failed());
        ASSERT_EQ(logger_.errors.size(), 1u);
        EXPECT_EQ(logger_.errors[0].rfind("[AuthHandler] Session restore failed: ", 0), 0u);
        EXPECT_EQ(UserOfDevice(kDevice), "");  // no account was made
    }
}

TEST_F(AuthHandlerTest, AnUnreachableServerFailsTheDeviceLoginWithoutStoringAnything) {
    // This client gives up long before the delayed answer comes, which stands in for a server that
    // cannot be reached.
    ServerEndpoint endpoint = Endpoint(0.25);
    GameServerClient slow(endpoint);
    // Nothing is stored yet, so this handler's restore goes directly to the device login and meets
    // the delayed request.
    AuthHandler handler("1.0.0", slow, logger_, *provider_);
    ASSERT_TRUE(server_->Delay("/v2/account/authenticate/device", 3000));
    const auto result = Await(handler.Restore(kDevice));
    ASSERT_TRUE(result.Failed());
    EXPECT_EQ(result.Exception()->Kind(), BackendErrorKind::HttpRequest);
    ASSERT_EQ(logger_.errors.size(), 1u);
    EXPECT_EQ(logger_.errors[0].rfind("[AuthHandler] Device authentication failed: ", 0), 0u);
    // Neither the tokens nor the flag may be written before a login has succeeded; otherwise the
    // next start would try to restore a session that never existed.
    EXPECT_FALSE(Preferences::HasKey(AuthConstants::PLAYER_PREFS_AUTH_TOKEN));
    EXPECT_FALSE(HasProviderAuth());
}

TEST_F(AuthHandlerTest, LoginThroughTheProviderStoresTokensAndMarksProviderAuth) {
    signIn_->code = "player-google";
    const auto result = Await(handler_->LoginAsync());
    ASSERT_FALSE(result.Failed()) << result.Exception()->ToString();
    EXPECT_EQ(StoredAuth(), result.Payload()->AuthToken());
    EXPECT_EQ(ProviderAuth(), 1);

    // A refused sign-in is logged once through the kit's log and stores nothing new.
    signIn_->status = platform::SignInStatus::Canceled;
    // Kept from the successful login above, to show that the cancelled one leaves the working
    // tokens in place.
    const std::string before = StoredAuth();
    const auto refused = Await(handler_->LoginAsync());
    ASSERT_TRUE(refused.Failed());
    ASSERT_EQ(logger_.errors.size(), 1u);
    EXPECT_EQ(logger_.errors[0],
              "[AuthHandler] User login failed: BackendError: Authentication failed with status: Canceled");
    EXPECT_EQ(StoredAuth(), before);
}

TEST_F(AuthHandlerTest, TheMockProviderLogsInWithTheEnginesDeviceId) {
    MockAuthProvider mock;
    AuthHandler handler("1.0", *client_, logger_, mock);
    const auto result = Await(handler.LoginAsync());
    ASSERT_FALSE(result.Failed()) << result.Exception()->ToString();
    EXPECT_EQ(UserOfDevice(engine::SystemInfo::deviceUniqueIdentifier()), result.Payload()->UserId());
    // The flag records that the login went through LoginAsync, not what kind of account it
    // reached: here it is 1 although the mock logs in with a device id.
    EXPECT_EQ(ProviderAuth(), 1);
}

TEST_F(AuthHandlerTest, LogoutDeletesOnlyTheTokensAndARefusedOneKeepsThem) {
    const ServerSessionPtr session = Restored();
    // Written by hand so that there is something to lose: a logout that cleared every preference
    // would be caught below.
    Preferences::SetString(AuthConstants::PLAYER_PREFS_DEVICE_ID, kDevice);

    // Fails one logout request only; the second call below reaches the server normally.
    ASSERT_TRUE(server_->FailWithStatus("/v2/session/logout", 500));
    EXPECT_TRUE(Await(handler_->LogoutAsync(session)).Failed());
    ASSERT_EQ(logger_.errors.size(), 1u);
    EXPECT_EQ(logger_.errors[0].rfind("[AuthHandler] Logout failed: ", 0), 0u);
    // After a refused logout the session may still be valid on the server, so the tokens have to
    // stay usable.
    EXPECT_EQ(StoredAuth(), session->AuthToken());

    EXPECT_FALSE(Await(handler_->LogoutAsync(session)).Failed());
    EXPECT_FALSE(Preferences::HasKey(AuthConstants::PLAYER_PREFS_AUTH_TOKEN));
    EXPECT_FALSE(Preferences::HasKey(AuthConstants::PLAYER_PREFS_REFRESH_TOKEN));
    // The flag outlives the logout, as does the device id checked next.
    EXPECT_TRUE(HasProviderAuth());
    EXPECT_EQ(Preferences::GetString(AuthConstants::PLAYER_PREFS_DEVICE_ID), kDevice);
}

TEST_F(AuthHandlerTest, AnAppVersionThatDoesNotReadFailsTheLoginWithItsUsualLine) {
    // "beta" cannot be split into version numbers, so no session variables can be built for the
    // login.
    AuthHandler handler("beta", *client_, logger_, *provider_);
    const auto result = Await(handler.Restore(kDevice));
    ASSERT_TRUE(result.Failed());
    ASSERT_EQ(logger_.errors.size(), 1u);
    EXPECT_EQ(logger_.errors[0].rfind("[AuthHandler] Device authentication failed: ", 0), 0u);
    // The failure comes before any account is created on the server.
    EXPECT_EQ(UserOfDevice(kDevice), "");
}

TEST_F(AuthHandlerTest, NoTokenReachesAnyLog) {
    const ServerSessionPtr session = Restored();
    // Two failures are provoked, on refresh and on logout, because error lines are where a token
    // could most easily slip into a message.
    ASSERT_TRUE(server_->FailWithStatus("/v2/account/session/refresh", 500));
    (void)Await(handler_->Restore(kDevice));
    ASSERT_TRUE(server_->FailWithStatus("/v2/session/logout", 500));
    (void)Await(handler_->LogoutAsync(session));
    // Joins the kit's error lines with the engine's debug lines, so both logs go through the same
    // search.
    std::vector<std::string> lines = logger_.errors;
    for (const auto& line : Logged(engine::LogType::Debug))
        lines.push_back(line);
    // Without any lines the loop below would pass without having checked anything.
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(session->AuthToken()), std::string::npos) << line;
        EXPECT_EQ(line.find(session->RefreshToken()), std::string::npos) << line;
        EXPECT_EQ(line.find("defaultkey"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace vexa
