/*
 * Tests which view the settings screen's cloud block shows, and what a sign-in or a rejected sync
 * does to it. SetUp lays out the block with its sign-in and account views, Build creates the
 * services and constructs the block over them, and Refresh runs one update to its end. View then
 * reduces the active flags of the three objects to one word that the tests compare. Build has to
 * come before Refresh for the block to have anything to decide on.
 */
#include "backend/settings/UISettingsCloudModule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/cloudsave/CloudSaveInitializer.h"
#include "engine/core/SceneObject.h"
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

namespace vexa {
namespace {

using engine::Preferences;

// The settings screen's cloud block as its template lays it out, over the services of a game scene on the local
// server (the game-services sign-in is a scripted one).
class UISettingsCloudModuleTest : public test::DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        ASSERT_TRUE(Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>()));
        platform::GameServicesSignIn::Set(std::make_shared<platform::FakeGameServicesSignIn>());
        block_ = engine::SceneObject::Create("Cloud")->AddComponent<UISettingsCloudModule>();
        signInButton_ = engine::SceneObject::Create("SignIn")->AddComponent<engine::Button>();
        // The module sits on the button's own object, so hiding the sign-in view hides the button
        // with it.
        signIn_ = signInButton_->sceneObject().AddComponent<UISettingsCloudSignInModule>();
        signIn_->SetParts(signInButton_, engine::SceneObject::Create("GameCenter")->AddComponent<engine::Image>(),
                          engine::SceneObject::Create("Google")->AddComponent<engine::Image>());
        label_ = engine::SceneObject::Create("AccountId")->AddComponent<engine::Text>();
        account_ = engine::SceneObject::Create("Account")->AddComponent<UISettingsCloudAccountModule>();
        account_->SetButtons(nullptr, nullptr, nullptr, label_);
        block_->SetModules(account_, signIn_);
        // A template's parts are in place before its objects are first enabled.
        for (engine::Component* part :
             {static_cast<engine::Component*>(signIn_), static_cast<engine::Component*>(account_),
              static_cast<engine::Component*>(block_)}) {
            part->sceneObject().SetActive(false);
            part->sceneObject().SetActive(true);
        }
    }
    void TearDown() override {
        // The initializer was given Save::Instance() and the server's endpoint, so it is destroyed
        // before either goes away.
        initializer_.reset();
        Save::ResetSave();
        DevServerFixture::TearDown();
    }

    // A game scene's services, signed in or not, handed to the block.
    void Build(bool signedIn, bool switchOn = true) {
        CloudSaveInitializer::Options options;
        options.appVersion = "1.0.0";
        options.logger = &logger_;
        initializer_ =
            std::make_unique<CloudSaveInitializer>(Save::Instance(), reboot_, time_, prompts_, Endpoint(), options);
        initializer_->InitializeService();
        Tick();  // the connection test's answer
        if (signedIn) ASSERT_FALSE(Await(initializer_->sessionService()->RestoreSession()).Failed());
        // The switch is passed as a function, so the block asks for its value instead of being
        // given it; the flag is captured by value because the lambda outlives this call.
        block_->Construct([switchOn] { return switchOn; }, *initializer_, Save::Instance(), reboot_);
    }
    void Refresh() {
        block_->UpdateCloudModule();
        // There may be no task to wait for, as is the case before Construct, so the handle is
        // checked first.
        if (block_->Refresh().valid()) Await(block_->Refresh());
    }
    // A hidden block counts as hidden whatever its views' flags say. Both views on, or both off,
    // gets a text that no case expects, so such a state fails the comparison.
    std::string View() const {
        if (!block_->sceneObject().activeSelf()) return "hidden";
        const bool signIn = signIn_->sceneObject().activeSelf(), account = account_->sceneObject().activeSelf();
        return signIn && !account ? "sign-in" : account && !signIn ? "account" : "both or neither";
    }

    test::RecordingLogger logger_;
    test::CountingReboot reboot_;
    test::FixedServerTime time_;
    test::RecordingPrompts prompts_;
    std::unique_ptr<CloudSaveInitializer> initializer_;
    UISettingsCloudModule* block_ = nullptr;
    engine::Button* signInButton_ = nullptr;
    UISettingsCloudSignInModule* signIn_ = nullptr;
    UISettingsCloudAccountModule* account_ = nullptr;
    engine::Text* label_ = nullptr;
};

TEST_F(UISettingsCloudModuleTest, TheBlockShowsTheViewTheConnectionSwitchAndSessionAllow) {
    struct Case {
        const char* name;
        bool connected, switchOn, signedIn;
        int storageStatus;  // 0: answered
        const char* view;
    };
    // The rows go from the outermost condition inwards: without a connection or with the switch
    // off the block hides even for a signed-in player. A session alone is not enough for the
    // account view, since a player record that answers 500 leads back to the sign-in.
    const std::vector<Case> cases = {
        {"no connection", false, true, true, 0, "hidden"},
        {"switched off", true, false, true, 0, "hidden"},
        {"no session", true, true, false, 0, "sign-in"},
        {"a readable player record", true, true, true, 0, "account"},
        {"the record cannot be read", true, true, true, 500, "sign-in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The objects are shared by all rows, and an earlier row may have left the block hidden or
        // an id in the label.
        block_->sceneObject().SetActive(true);
        label_->SetText("");
        // A server time of -1 stands for no connection. It is set before Build, because the
        // connection test runs there.
        time_.time = c.connected ? 1'700'000'000 : -1;
        Build(c.signedIn, c.switchOn);
        // Set after Build, so that the failure meets the block's own read of the record and not
        // the sign-in.
        if (c.storageStatus != 0) ASSERT_TRUE(server_->FailWithStatus("/v2/storage", c.storageStatus));
        Refresh();
        EXPECT_EQ(View(), c.view);
        // The session is only followed when the row signed in; without a sign-in there may be none
        // to dereference.
        const std::string id = c.signedIn ? initializer_->sessionService()->Session()->UserId() : "";
        // The id belongs to the account view alone: in the row with the 500 a session exists, yet
        // the label stays as empty as it was cleared.
        EXPECT_EQ(label_->text(), std::string(c.view) == "account" ? id : "");
    }
}

TEST_F(UISettingsCloudModuleTest, BeforeItIsConstructedARefreshChangesNothing) {
    block_->UpdateCloudModule();
    EXPECT_FALSE(block_->Refresh().valid());
    EXPECT_TRUE(block_->sceneObject().activeSelf());
}

TEST_F(UISettingsCloudModuleTest, ASignInRestartsTheGameUnlessItFailed) {
    struct Case {
        const char* name;
        int googleStatus;  // 0: answered
        int reboots;
    };
    // The refusal comes first on purpose: the second row clicks the same button, so it also shows
    // that a failed sign-in can be tried again.
    const std::vector<Case> cases = {
        {"refused", 500, 0},
        {"linked", 0, 1},
    };
    Build(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reboot_.reboots = reboot_.savingReboots = 0;
        if (c.googleStatus != 0)
            ASSERT_TRUE(server_->FailWithStatus("/v2/account/authenticate/google", c.googleStatus));
        ASSERT_TRUE(signInButton_->Click());
        // Checked before the wait, while the sign-in is still running: the prompt is up and the
        // button is locked against a second click.
        EXPECT_EQ(prompts_.shown, "syncing");
        EXPECT_FALSE(signInButton_->interactable());
        Await(signIn_->SigningIn());
        EXPECT_EQ(prompts_.shown, "");
        EXPECT_TRUE(signInButton_->interactable());
        EXPECT_EQ(reboot_.reboots, c.reboots);
        // The local progress goes on under the account: the restart saves it first.
        EXPECT_EQ(reboot_.savingReboots, c.reboots);
    }
    EXPECT_EQ(signIn_->GetCurrentCenter()->sceneObject().activeSelf(), true);
}

// A sync that finds the session rejected asks the block for the sign-in view.
TEST_F(UISettingsCloudModuleTest, ARejectedSessionTurnsTheBlockToTheSignInView) {
    Build(true);
    // Build only restores the session; a sync also needs the save service to know it and its
    // uploads to be released.
    initializer_->cloudSaveService()->SetSessionService(*initializer_->sessionService());
    initializer_->cloudSaveService()->ReleaseUploads();
    Refresh();
    // Starting from the account view makes the later change the sync's doing.
    ASSERT_EQ(View(), "account");
    ASSERT_TRUE(server_->FailWithStatus("/v2/storage", 401));
    // The fixture constructs only the block, so a working sync here also shows that the block set
    // up its account view.
    Await(account_->Sync());
    EXPECT_EQ(View(), "sign-in");
    EXPECT_EQ(reboot_.reboots, 1);
    EXPECT_EQ(reboot_.savingReboots, 1);
}

}  // namespace
}  // namespace vexa
