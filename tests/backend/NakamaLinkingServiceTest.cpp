/*
 * Tests linking a platform identity to the account this device plays on, against a local server. A
 * link takes a code from the scripted sign-in to the server and ends either with a result through
 * the callback or, when the identity is already taken, with a prompt; the result then waits until
 * the player declines or signs in. Tests plan a fault on a server path beforehand, then compare
 * the collected results and events, the prompt on show and the account as the server tells it.
 */
#include "backend/cloudsave/NakamaLinkingService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/auth/AuthHandler.h"
#include "backend/auth/MockAuthProvider.h"
#include "backend/client/ServerAnswers.h"
#include "backend/cloudsave/CloudSaveConstants.h"
#include "backend/cloudsave/CloudSaveInitializer.h"
#include "backend/cloudsave/HardwareData.h"
#include "backend/session/SessionHandler.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "platform/FakeGameServicesSignIn.h"
#include "platform/GameServicesSignIn.h"
#include "tests/backend/CloudSaveStandIns.h"
#include "tests/backend/CloudSaveTestRecords.h"
#include "tests/backend/DevServerFixture.h"
#include "tests/backend/RecordingLogger.h"
#include "tests/backend/RecordingPrompts.h"
#include "tests/support/PollUntil.h"

namespace vexa {
namespace {

using engine::Preferences;

class NoReboot final : public IGameRebootService {
public:
    void Reboot() override {}
    void RebootWithoutSaving() override {}
};

// This device signed in under its own id on the local server, with the game's services built over the platform's
// game-services sign-in (a scripted one that hands out the access code "code-1").
class NakamaLinkingServiceTest : public test::DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        ASSERT_TRUE(Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>()));
        signIn_ = std::make_shared<platform::FakeGameServicesSignIn>();
        // Set before the initializer runs, so that the services it builds find the scripted
        // sign-in. The fixture shares the object and can change its status later.
        platform::GameServicesSignIn::Set(signIn_);
        {
            // A first start in a scope of its own: it makes the device's account, and its handlers
            // are gone before the initializer builds others. The user id is kept to tell this
            // account from another one later.
            MockAuthProvider device;
            AuthHandler auth("1.0.0", *client_, logger_, device);
            SessionHandler firstStart(engine::CancellationTokenSource(), auth, *client_, logger_);
            ASSERT_FALSE(Await(firstStart.RestoreSession()).Failed());
            deviceUser_ = firstStart.Session()->UserId();
        }
        CloudSaveInitializer::Options options;
        options.appVersion = "1.0.0";
        options.logger = &logger_;
        // The views are copied into one string, as they need not outlive the call; joined with " |
        // ", name and context can be checked in one compare.
        options.sendEvent = [this](std::string_view name, std::string_view context) {
            events_.push_back(std::string(name) + " | " + std::string(context));
        };
        initializer_ =
            std::make_unique<CloudSaveInitializer>(Save::Instance(), reboot_, time_, prompts_, Endpoint(), options);
        // This comes first: the session and linking services are read from the initializer only
        // after it.
        initializer_->InitializeService();
        ASSERT_FALSE(Await(initializer_->sessionService()->RestoreSession()).Failed());
    }
    void TearDown() override {
        // The initializer goes first: its event callback points into this fixture, and the base
        // TearDown stops the client and the server.
        initializer_.reset();
        Save::ResetSave();
        DevServerFixture::TearDown();
    }

    NakamaLinkingService& Linking() { return *initializer_->nakamaLinkingService(); }
    void Link() {
        // The end of the task does not promise a result: when the player is asked, it ends with
        // results_ still empty, and the answer to the prompt adds one later.
        Await(Linking().LinkAccountAsync([this](AccountLinkResult result) { results_.push_back(result); }));
    }
    void PressSignIn() {
        // Checked first, so that the button pressed is the conflict prompt's. The press starts a
        // login of its own, and without waiting on PendingLogin() the checks that follow could run
        // too early.
        ASSERT_EQ(prompts_.shown, "sign-in conflict");
        prompts_.signIn();
        Await(Linking().PendingLogin());
    }
    // The server's account of a user, read with a session of that user.
    ServerAccount AccountOf(const ServerSessionPtr& session) {
        // Read with client_ rather than the services under test, so a wrong state inside them
        // cannot hide what the server holds.
        const auto account = Await(client_->GetAccount(session));
        EXPECT_FALSE(account.Failed());
        return account.Payload();
    }
    std::string StoredUser() {
        const auto claims = ServerAnswers::ReadTokenClaims(AuthHandler::StoredAuthToken());
        return claims ? claims->userId : "";
    }

    test::RecordingLogger logger_;
    NoReboot reboot_;
    test::FixedServerTime time_;
    test::RecordingPrompts prompts_;
    std::shared_ptr<platform::FakeGameServicesSignIn> signIn_;
    std::unique_ptr<CloudSaveInitializer> initializer_;
    std::string deviceUser_;
    // Results are appended, not overwritten: a callback run twice leaves two entries and fails a
    // compare with a single one.
    std::vector<AccountLinkResult> results_;
    std::vector<std::string> events_;
};

using Results = std::vector<AccountLinkResult>;

TEST_F(NakamaLinkingServiceTest, AnIdentityWithoutAnAccountJoinsThisDevicesAccount) {
    Link();
    EXPECT_EQ(results_, Results{AccountLinkResult::Linked});
    const ServerAccount account = AccountOf(initializer_->sessionService()->Session());
    EXPECT_EQ(account.user.id, deviceUser_);
    EXPECT_EQ(account.user.googleId, "google-code-1");
    // The link removed every device; this one was linked again, so the next start finds its account.
    EXPECT_EQ(account.deviceIds, (std::vector<std::string>{HardwareData::DeviceId()}));
    EXPECT_TRUE(events_.empty());
}

TEST_F(NakamaLinkingServiceTest, FailuresReportOnceWithTheirEventAndCloseThePopUps) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* event;
    };
    const std::vector<Case> cases = {
        // The event names the status the server answered, not always "not found".
        {"the link refused by the server",
         [this] { ASSERT_TRUE(server_->FailWithStatus("/v2/account/link/google", 500)); },
         "apiResponseException.StatusCode: HttpStatusCode.InternalServerError | Response Exception Message: "},
        {"the link's account not found",
         [this] { ASSERT_TRUE(server_->FailWithStatus("/v2/account/link/google", 404)); },
         "apiResponseException.StatusCode: HttpStatusCode.NotFound | Response Exception Message: "},
        {"the link answered with a status without a name",
         [this] { ASSERT_TRUE(server_->FailWithStatus("/v2/account/link/google", 418)); },
         "apiResponseException.StatusCode: HttpStatusCode.418 | Response Exception Message: "},
        {"the identity refused by the server",
         [this] { ASSERT_TRUE(server_->FailWithStatus("/v2/account/authenticate/google", 401)); },
         "apiResponseException: catch | + linkException.Message "},
        {"no answer", [this] { ASSERT_TRUE(server_->DropConnection("/v2/account/authenticate/google")); },
         "apiResponseException: catch | + linkException.Message "},
        {"the platform sign-in cancelled", [this] { signIn_->status = platform::SignInStatus::Canceled; },
         "apiResponseException: catch | + linkException.Message "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results_.clear();
        events_.clear();
        signIn_->status = platform::SignInStatus::Success;
        // A pop-up is put up by hand, so only a link that closes it on failure passes the check
        // below.
        prompts_.shown = "syncing";
        c.arrange();
        Link();
        EXPECT_EQ(results_, Results{AccountLinkResult::Failed});
        ASSERT_EQ(events_.size(), 1u);
        // With position 0, rfind can match only at the start, so this compares the beginning of
        // the event and leaves the error message after it open.
        EXPECT_EQ(events_[0].rfind(c.event, 0), 0u) << events_[0];
        EXPECT_EQ(prompts_.shown, "");
        // Nothing may stay linked after a failure; the next case also counts on an account still
        // without this identity.
        EXPECT_EQ(AccountOf(initializer_->sessionService()->Session()).user.googleId, "");
    }
}

TEST_F(NakamaLinkingServiceTest, ALinkRefusedAsTakenAsksThePlayerFirst) {
    // No other account holds the identity here, so the prompt comes from the 409 alone.
    ASSERT_TRUE(server_->FailWithStatus("/v2/account/link/google", 409));
    Link();
    EXPECT_EQ(prompts_.shown, "sign-in conflict");
    EXPECT_TRUE(results_.empty());
    prompts_.decline();
    EXPECT_EQ(results_, Results{AccountLinkResult::Failed});
}

TEST_F(NakamaLinkingServiceTest, AServerThatStaysAwayEndsTheSignInInsteadOfHoldingThePopUp) {
    struct Case {
        const char* name;
        std::function<bool()> plan;
    };
    const std::vector<Case> cases = {
        {"the account refused", [this] { return server_->FailWithStatus("/v2/account", 500); }},
        {"no answer", [this] { return server_->DropConnection("/v2/account"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results_.clear();
        events_.clear();
        prompts_.shown = "syncing";
        ASSERT_TRUE(c.plan());
        // The server is back after one refusal: a sign-in that retried would end linked, long after the player
        // gave up behind the pop-up.
        const engine::Task<> link =
            Linking().LinkAccountAsync([this](AccountLinkResult result) { results_.push_back(result); });
        // ASSERT_TRUE stops the test if the link never ends, whereas Await would note the failure
        // and still go on to read the task.
        ASSERT_TRUE(test::PollUntil(
            "the link has ended", [&] { return link.IsCompleted(); }, test::Poll::RealTime()));
        EXPECT_EQ(results_, Results{AccountLinkResult::Failed});
        ASSERT_EQ(events_.size(), 1u);
        EXPECT_EQ(events_[0].rfind("apiResponseException: catch | + linkException.Message ", 0), 0u) << events_[0];
        EXPECT_EQ(prompts_.shown, "");
    }
}

TEST_F(NakamaLinkingServiceTest, ALinkThatTookIsReportedLinkedEvenWhenThisDeviceCannotBeLinkedAgain) {
    // The identity link goes through and only the later step, linking the device again, is
    // refused. That shows up as an event, not as a failed result.
    ASSERT_TRUE(server_->FailWithStatus("/v2/account/link/device", 500));
    Link();
    EXPECT_EQ(results_, Results{AccountLinkResult::Linked});
    EXPECT_EQ(AccountOf(initializer_->sessionService()->Session()).user.googleId, "google-code-1");
    // Signing in with the identity again finds the account it joined.
    const auto again = Await(client_->AuthenticateGoogle("code-1", false, nullptr));
    ASSERT_FALSE(again.Failed());
    EXPECT_EQ(again.Payload()->UserId(), deviceUser_);
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].rfind("apiResponseException: catch | ", 0), 0u) << events_[0];
}

// The player played on another device that signed in with the same identity.
class NakamaLinkingServiceOwnedTest : public NakamaLinkingServiceTest {
protected:
    void SetUp() override {
        NakamaLinkingServiceTest::SetUp();
        // Made with the same code the scripted sign-in hands out, and before Link(): the identity
        // then has an account of its own, so the link stops at the prompt.
        const auto other = Await(client_->AuthenticateGoogle("code-1", true, nullptr));
        ASSERT_FALSE(other.Failed());
        otherSession_ = other.Payload();
        Link();
        ASSERT_TRUE(results_.empty()) << "nothing is reported while the player is asked";
    }
    ServerSessionPtr otherSession_;
};

TEST_F(NakamaLinkingServiceOwnedTest, DecliningTheSwitchFails) {
    prompts_.decline();
    EXPECT_EQ(results_, Results{AccountLinkResult::Failed});
    EXPECT_EQ(StoredUser(), deviceUser_);
}

TEST_F(NakamaLinkingServiceOwnedTest, SwitchingMovesThisDeviceToTheOtherAccount) {
    // Reconciled with this device's own account's copy, not with the one switched to.
    Preferences::SetInt(CloudSaveConstants::ConflictsResolvingFlag, 1);
    PressSignIn();
    // The default of -1 tells a flag that was set to 0 from one that is missing.
    EXPECT_EQ(Preferences::GetInt(CloudSaveConstants::ConflictsResolvingFlag, -1), 0);
    EXPECT_EQ(results_, Results{AccountLinkResult::Conflicted});
    EXPECT_EQ(StoredUser(), otherSession_->UserId());
    const ServerAccount other = AccountOf(otherSession_);
    EXPECT_NE(std::find(other.deviceIds.begin(), other.deviceIds.end(), HardwareData::DeviceId()),
              other.deviceIds.end());
    // The next start authenticates this device's id: it must lead to the account switched to, not the old one.
    const auto next = Await(client_->AuthenticateDevice(HardwareData::DeviceId(), false, nullptr));
    ASSERT_FALSE(next.Failed());
    EXPECT_EQ(next.Payload()->UserId(), otherSession_->UserId());
}

TEST_F(NakamaLinkingServiceOwnedTest, AFailedSwitchLeavesTheDeviceSignedOut) {
    // Planned after SetUp has used this path to make the other account, so it hits the login
    // behind the button.
    ASSERT_TRUE(server_->FailWithStatus("/v2/account/authenticate/google", 500));
    PressSignIn();
    EXPECT_EQ(results_, Results{AccountLinkResult::Failed});
    EXPECT_EQ(events_, (std::vector<std::string>{"Nakama Login error exception failed: try | Login response: "
                                                 "ServerResponseError"}));
    // The old tokens are not put back after the failed login: a device that kept them would still
    // look signed in to the account the player chose to leave.
    EXPECT_EQ(AuthHandler::StoredAuthToken(), "");
    EXPECT_EQ(AuthHandler::StoredRefreshToken(), "");
}

}  // namespace
}  // namespace vexa
