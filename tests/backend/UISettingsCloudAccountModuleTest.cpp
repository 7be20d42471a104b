/*
 * Drives the settings screen's account view against the local server: syncing, signing out and
 * copying the user id. The fixture signs a device in through the initializer's session service,
 * hands that service to the cloud save service and constructs the view over both. The tests then
 * make the server fail or drop requests, and read the outcome from the recorded prompts, the
 * restart counters, the log and the preferences. A sync can replace the initializer's session
 * service, so code that runs after one has to ask the initializer for it again.
 */
#include "backend/settings/UISettingsCloudAccountModule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/auth/AuthConstants.h"
#include "backend/auth/AuthHandler.h"
#include "backend/auth/MockAuthProvider.h"
#include "backend/cloudsave/CloudSaveInitializer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "framework/utils/Clipboard.h"
#include "tests/backend/CloudSaveStandIns.h"
#include "tests/backend/CloudSaveTestRecords.h"
#include "tests/backend/DevServerFixture.h"
#include "tests/backend/RecordingLogger.h"
#include "tests/backend/RecordingPrompts.h"

namespace vexa {
namespace {

using engine::Preferences;

// A signed-in device whose copies are reconciled, with the settings screen's account view over its services.
class UISettingsCloudAccountModuleTest : public test::DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        // The session's tokens and the save records go through Preferences, so a store has to be
        // open before the services are built.
        ASSERT_TRUE(Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>()));
        CloudSaveInitializer::Options options;
        options.appVersion = "1.0.0";
        options.authProviderFactory = [] { return std::make_unique<MockAuthProvider>(); };
        options.logger = &logger_;
        initializer_ =
            std::make_unique<CloudSaveInitializer>(Save::Instance(), reboot_, time_, prompts_, Endpoint(), options);
        initializer_->InitializeService();
        session_ = initializer_->sessionService();
        ASSERT_FALSE(Await(session_->RestoreSession()).Failed());
        // Done by hand because no start-up flow runs here: the save service needs the session, and
        // its uploads stay held until they are released.
        initializer_->cloudSaveService()->SetSessionService(*session_);
        initializer_->cloudSaveService()->ReleaseUploads();

        signIn_ = engine::SceneObject::Create("SignIn")->AddComponent<engine::Button>();
        // Starts hidden, so that finding it active after a sign-out proves that the view turned it
        // on.
        signIn_->sceneObject().SetActive(false);
        module_ = engine::SceneObject::Create("Account")->AddComponent<UISettingsCloudAccountModule>();
        module_->Construct(*initializer_->cloudSaveService(), Save::Instance(), *session_, prompts_, signIn_, reboot_,
                           *initializer_);
        module_->HardLoginViewSetRequested().Add(this, [this] { ++hardLogins_; });
        // Keeps only errors whose text starts with "CloudSync:", so that other log lines cannot
        // upset the count of one error per failed sync.
        listener_ = engine::Log::AddListener([this](std::string_view message, std::string_view, engine::LogType type) {
            if (type == engine::LogType::Error && message.rfind("CloudSync:", 0) == 0)
                syncErrors_.emplace_back(message);
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be gone before the fixture is; a later
        // log line would otherwise call into a destroyed object.
        engine::Log::RemoveListener(listener_);
        // The services hold references to the save and the server's address, so they go before the
        // save is reset and the base fixture is torn down.
        initializer_.reset();
        Save::ResetSave();
        DevServerFixture::TearDown();
    }

    test::RecordingLogger logger_;
    test::CountingReboot reboot_;
    test::FixedServerTime time_;
    test::RecordingPrompts prompts_;
    std::unique_ptr<CloudSaveInitializer> initializer_;
    // Borrowed from the initializer and valid only until a sync replaces the session service.
    ISessionService* session_ = nullptr;
    engine::Button* signIn_ = nullptr;
    UISettingsCloudAccountModule* module_ = nullptr;
    int hardLogins_ = 0;
    int listener_ = 0;
    std::vector<std::string> syncErrors_;
};

TEST_F(UISettingsCloudAccountModuleTest, OnlyARejectedSessionSendsTheSyncToTheSignInAndARestart) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // Compared as a prefix of the logged text, because what follows it is the error's own
        // message.
        const char* error;  // "": none
        bool newSession;
    };
    // The 500 and the 401 log the same prefix, so only newSession tells them apart: a 500 leaves
    // the session alone, a 401 replaces it. A dropped connection ends like the 401.
    const std::vector<Case> cases = {
        {"uploaded", [] {}, "", false},
        {"server error", [this] { ASSERT_TRUE(server_->FailWithStatus("/v2/storage", 500)); },
         "CloudSync: Ex type => ServerResponseError  => ", false},
        {"session rejected", [this] { ASSERT_TRUE(server_->FailWithStatus("/v2/storage", 401)); },
         "CloudSync: Ex type => ServerResponseError  => ", true},
        {"no answer", [this] { ASSERT_TRUE(server_->DropConnection("/v2/storage")); },
         "CloudSync: Ex type => HttpRequestError  => ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        syncErrors_.clear();
        hardLogins_ = 0;
        reboot_.reboots = reboot_.savingReboots = 0;
        // After a rejection the game restarts; here the new session service signs in again instead.
        ISessionService& current = *initializer_->sessionService();
        if (current.Session() == nullptr) ASSERT_FALSE(Await(current.RestoreSession()).Failed());
        // An earlier case may have replaced the session service, so the save service is pointed at
        // the current one before each sync.
        initializer_->cloudSaveService()->SetSessionService(current);
        // The failure is set up only now, after any sign-in above, so that it is the sync that
        // meets it.
        c.arrange();
        ISessionService* before = initializer_->sessionService();
        Await(module_->Sync());
        // However the sync ends, no prompt may stay open over the settings screen.
        EXPECT_EQ(prompts_.shown, "");
        if (*c.error == '\0') {
            EXPECT_TRUE(syncErrors_.empty());
        } else {
            // An assertion rather than an expectation, because the next line reads element 0.
            ASSERT_EQ(syncErrors_.size(), 1u);
            EXPECT_EQ(syncErrors_[0].rfind(c.error, 0), 0u) << syncErrors_[0];
        }
        EXPECT_EQ(initializer_->sessionService() != before, c.newSession);
        EXPECT_EQ(hardLogins_, c.newSession ? 1 : 0);
        EXPECT_EQ(reboot_.reboots, c.newSession ? 1 : 0);
        // Each restart counted must also be one that saves first; a plain reboot would raise only
        // the first counter.
        EXPECT_EQ(reboot_.savingReboots, reboot_.reboots);
    }
}

TEST_F(UISettingsCloudAccountModuleTest, SigningOutOfflineStillForgetsTheAccountAndRestarts) {
    ASSERT_TRUE(server_->DropConnection("/v2/storage"));
    Await(module_->SignOut());
    // Both tokens go although the server could not be reached, while the local record checked
    // below stays on the device.
    EXPECT_FALSE(Preferences::HasKey(AuthConstants::PLAYER_PREFS_AUTH_TOKEN));
    EXPECT_FALSE(Preferences::HasKey(AuthConstants::PLAYER_PREFS_REFRESH_TOKEN));
    EXPECT_TRUE(Preferences::HasKey("CLOUD_SYSTEM_SAVE"));
    EXPECT_EQ(prompts_.shown, "");
    EXPECT_EQ(reboot_.reboots, 1);
    EXPECT_EQ(reboot_.savingReboots, 1);
    // The two views swap: the sign-in button appears and the account view hides itself.
    EXPECT_TRUE(signIn_->sceneObject().activeSelf());
    EXPECT_FALSE(module_->sceneObject().activeSelf());

    // The next start finds no cloud account and asks the server nothing.
    ASSERT_TRUE(server_->FailWithStatus("/v2/account/authenticate/device", 500));
    const auto account = Await(initializer_->HasCloudAccount());
    // With the sign-in request set to fail, asking the server would show up here as a failure; a
    // plain "no" means the answer came from the device.
    ASSERT_FALSE(account.Failed());
    EXPECT_FALSE(account.Payload());
}

TEST_F(UISettingsCloudAccountModuleTest, CopyIdPutsTheSessionsUserIdOnTheClipboardWhileTheViewIsShown) {
    auto* copyId = engine::SceneObject::Create("CopyId")->AddComponent<engine::Button>();
    module_->SetButtons(nullptr, nullptr, copyId, nullptr);
    // The view was already enabled when it got its button, and it starts listening when it is
    // enabled, so it is switched off and on once.
    module_->sceneObject().SetActive(false);
    module_->sceneObject().SetActive(true);
    Clipboard::ResetForTests();
    ASSERT_NE(session_->Session(), nullptr);
    // With an empty id the comparison below would hold even if the click had copied nothing.
    ASSERT_FALSE(session_->Session()->UserId().empty());

    ASSERT_TRUE(copyId->Click());
    EXPECT_EQ(Clipboard::text(), session_->Session()->UserId());

    // A hidden view no longer listens to the button.
    Clipboard::ResetForTests();
    module_->sceneObject().SetActive(false);
    copyId->Click();
    EXPECT_EQ(Clipboard::text(), "");
}

}  // namespace
}  // namespace vexa
