// Two installations of the game, each with a data folder of its own, against one local server: progress made on
// the first reaches the second through its sign-in and start-up, a server that is away costs nothing, and the first
// cannot push its older copy back over the second's.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/auth/AuthConstants.h"
#include "backend/auth/AuthHandler.h"
#include "backend/auth/MockAuthProvider.h"
#include "backend/cloudsave/AccountLinkResult.h"
#include "backend/cloudsave/CloudSaveConstants.h"
#include "backend/cloudsave/CloudSaveInitializer.h"
#include "backend/cloudsave/DataConflictCloudStep.h"
#include "backend/cloudsave/DownloadCloudSaveStep.h"
#include "backend/cloudsave/NakamaLinkingService.h"
#include "backend/cloudsave/UploadLocalDataToCloudStep.h"
#include "backend/session/SessionHandler.h"
#include "engine/app/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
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

class TwoDevicesTest : public test::DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        signIn_ = std::make_shared<platform::FakeGameServicesSignIn>();
        platform::GameServicesSignIn::Set(signIn_);
    }
    void TearDown() override {
        Quit();
        Save::ResetSave();
        DevServerFixture::TearDown();
    }

    // One start of the game on a device: its folder's store opened, the start-up flow built (not run yet).
    void Start(const test::TempDataFolder& folder, const std::string& deviceId) {
        Quit();
        engine::Application::SetDataPath(folder.path());
        ASSERT_TRUE(Preferences::Open(std::make_unique<engine::SqlitePreferenceStore>(
                                          folder.path() / engine::SqlitePreferenceStore::kFileName))
                        .has_value());
        Preferences::SetString(AuthConstants::PLAYER_PREFS_DEVICE_ID, deviceId);
        prompts_ = test::RecordingPrompts();
        reboot_.reboots = 0;
        CloudSaveInitializer::Options options;
        options.appVersion = "1.0.0";
        options.logger = &logger_;
        initializer_ =
            std::make_unique<CloudSaveInitializer>(Save::Instance(), reboot_, time_, prompts_, Endpoint(), options);
        initializer_->InitializeService();
    }
    // The game quits: everything saved and flushed, the scene's services gone.
    void Quit() {
        if (!initializer_) return;
        EXPECT_TRUE(Save::Instance().ForceSaveToDisk().has_value());
        initializer_->Dispose();
        initializer_.reset();
        Save::ResetSave();
        EXPECT_TRUE(Preferences::Flush().has_value());
    }
    // The start-up as the game scene runs it, up to the step it settles in.
    void RunStartUp() {
        initializer_->StartCloudFlow();
        if (initializer_->flow().valid()) Await(initializer_->flow());
        if (auto* download = dynamic_cast<DownloadCloudSaveStep*>(initializer_->CurrentStep()))
            Await(download->Decision());
    }
    template <class Step>
    bool InStep() {
        return initializer_->CurrentStep() != nullptr &&
               initializer_->CurrentStep() == initializer_->GetStepInstance<Step>();
    }
    // The settings screen's sign-in button, with the player's game-services identity.
    std::vector<AccountLinkResult> SignIn() {
        std::vector<AccountLinkResult> results;
        Await(initializer_->nakamaLinkingService()->LinkAccountAsync(
            [&results](AccountLinkResult result) { results.push_back(result); }));
        if (prompts_.shown == "sign-in conflict") {
            prompts_.signIn();
            Await(initializer_->nakamaLinkingService()->PendingLogin());
        }
        return results;
    }
    // A first start of this device that made it an account of its own, as the game's first sign-in does.
    void MakeDeviceAccount() {
        MockAuthProvider device;
        AuthHandler auth("1.0.0", *client_, logger_, device);
        SessionHandler firstStart(engine::CancellationTokenSource(), auth, *client_, logger_);
        ASSERT_FALSE(Await(firstStart.RestoreSession()).Failed());
    }
    test::CloudPlayerSave& Player() { return *Save::Instance().GetData<test::CloudPlayerSave>(); }
    test::CloudGeneralSave& General() { return *Save::Instance().GetData<test::CloudGeneralSave>(); }
    std::string CloudPlayer() {
        const ServerSessionPtr& session = initializer_->sessionService()->Session();
        const auto read =
            Await(client_->ReadStorageObjects(session, {{"Default", "PLAYER_SAVE", session->UserId(), ""}}));
        EXPECT_FALSE(read.Failed());
        return read.Failed() || read.Payload().empty() ? "" : read.Payload().front().value;
    }

    test::TempDataFolder first_, second_;
    test::RecordingLogger logger_;
    test::CountingReboot reboot_;
    test::FixedServerTime time_;
    test::RecordingPrompts prompts_;
    std::shared_ptr<platform::FakeGameServicesSignIn> signIn_;
    std::unique_ptr<CloudSaveInitializer> initializer_;
};

TEST_F(TwoDevicesTest, ProgressOfTheFirstDeviceIsTakenOverByTheSecondAndNeverPushedBackOverIt) {
    const std::string kFirst = "0123456789abcdef0123456789abcdef";
    const std::string kSecond = "fedcba9876543210fedcba9876543210";
    const std::string kFirstPlayer = R"({"_level":12,"_unlocked":[7]})";

    // The first device plays, signs in with the player's identity and, at its next start, uploads its copy.
    Start(first_, kFirst);
    MakeDeviceAccount();
    Player()._level = 12;
    General()._playTime = 500;
    ASSERT_TRUE(initializer_->sessionService() != nullptr);
    ASSERT_FALSE(Await(initializer_->sessionService()->RestoreSession()).Failed());
    EXPECT_EQ(SignIn(), std::vector<AccountLinkResult>{AccountLinkResult::Linked});
    Start(first_, kFirst);
    RunStartUp();
    ASSERT_TRUE(InStep<UploadLocalDataToCloudStep>());
    ASSERT_FALSE(Await(initializer_->GetStepInstance<UploadLocalDataToCloudStep>()->Upload()).Failed());
    EXPECT_EQ(CloudPlayer(), kFirstPlayer);

    // The second device, new, has no account: its start asks the server nothing. Signing in finds the first
    // device's account; the player takes it, and the game restarts.
    Start(second_, kSecond);
    RunStartUp();
    EXPECT_EQ(initializer_->CurrentStep(), nullptr);
    EXPECT_EQ(Player()._level, 1);
    EXPECT_EQ(SignIn(), std::vector<AccountLinkResult>{AccountLinkResult::Conflicted});

    // While the server is away the restart changes nothing, here or there.
    Start(second_, kSecond);
    ASSERT_TRUE(server_->DropConnection("/v2/account/authenticate/device"));
    RunStartUp();
    EXPECT_EQ(initializer_->CurrentStep(), nullptr);
    EXPECT_TRUE(initializer_->cloudSaveService()->UploadsHeld());
    EXPECT_EQ(Player()._level, 1);

    // Back, the start-up finds the cloud ahead and asks; the player picks the cloud, which is downloaded.
    Start(second_, kSecond);
    RunStartUp();
    ASSERT_TRUE(InStep<DataConflictCloudStep>());
    ASSERT_NE(prompts_.conflict, nullptr);
    prompts_.conflict->OnCloudClick();
    prompts_.confirm();
    auto* download = initializer_->GetStepInstance<DownloadCloudSaveStep>();
    ASSERT_TRUE(download->Download().valid());
    Await(download->Download());
    EXPECT_EQ(reboot_.reboots, 1);

    // After the restart the second device plays on from the first's progress and uploads it further.
    Start(second_, kSecond);
    EXPECT_EQ(Player()._level, 12);
    RunStartUp();
    ASSERT_FALSE(initializer_->cloudSaveService()->UploadsHeld());
    Player()._level = 13;
    General()._playTime = 800;
    ASSERT_TRUE(Save::Instance().SaveAll().has_value());
    ASSERT_FALSE(Await(initializer_->cloudSaveService()->UploadAsync()).Failed());
    const std::string secondPlayer = CloudPlayer();
    EXPECT_EQ(secondPlayer, R"({"_level":13,"_unlocked":[7]})");

    // The first device starts again with its older copy: it is no longer on the account, so nothing of it goes up,
    // and its own records are kept.
    Start(first_, kFirst);
    EXPECT_EQ(Player()._level, 12);
    RunStartUp();
    EXPECT_EQ(initializer_->CurrentStep(), nullptr);
    EXPECT_TRUE(initializer_->cloudSaveService()->UploadsHeld());
    EXPECT_TRUE(Await(initializer_->cloudSaveService()->UploadAsync()).Failed());
    EXPECT_EQ(Player()._level, 12);

    Start(second_, kSecond);
    EXPECT_EQ(Player()._level, 13);
    ASSERT_FALSE(Await(initializer_->sessionService()->RestoreSession()).Failed());
    EXPECT_EQ(CloudPlayer(), secondPlayer);
}

}  // namespace
}  // namespace vexa
