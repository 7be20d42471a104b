/*
 * Runs the cloud-save start-up against a local server and checks which copy of the player's
 * records survives: the one on this device or the one in the cloud. Two sessions share one
 * account: player_ is the test's own view of the server, while the initializer signs in by itself
 * from the tokens that CreateAccount stored. A test usually creates the account, fills the cloud,
 * sets the local records and the flag, and calls RunStartUp. It then checks the current step, the
 * prompts, the reboots, the flag and the texts on the server. Steps start uploads and downloads as
 * tasks of their own, which have to be awaited before their results are read.
 */
#include "backend/cloudsave/CloudSaveInitializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "backend/auth/AuthHandler.h"
#include "backend/auth/MockAuthProvider.h"
#include "backend/cloudsave/CloudSaveConstants.h"
#include "backend/cloudsave/DataConflictCloudStep.h"
#include "backend/cloudsave/DownloadCloudSaveStep.h"
#include "backend/cloudsave/HardwareData.h"
#include "backend/cloudsave/UploadLocalDataToCloudStep.h"
#include "backend/session/SessionHandler.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "tests/backend/CloudSaveStandIns.h"
#include "tests/backend/CloudSaveTestRecords.h"
#include "tests/backend/DevServerFixture.h"
#include "tests/backend/RecordingLogger.h"
#include "tests/backend/RecordingPrompts.h"
#include "tests/support/PollUntil.h"

namespace vexa {
namespace {

using engine::Preferences;

// This device's records and an account of its own on the local server, with the start-up built over both.
class CloudSaveInitializerTest : public test::DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        // Opened before the save instance is fetched, because the records live in this preference
        // store.
        ASSERT_TRUE(Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>()));
        store_ = &Save::Instance();
    }
    // Users go before what they use: the initializer was given the save store, and the session
    // handler was built over playerAuth_. The save instance is reset only once the initializer is
    // gone.
    void TearDown() override {
        initializer_.reset();
        player_.reset();
        playerAuth_.reset();
        Save::ResetSave();
        DevServerFixture::TearDown();
    }

    // A first start that made this device an account and stored its tokens; the test keeps that session to look
    // at the server with.
    void CreateAccount() {
        playerAuth_ = std::make_unique<AuthHandler>("1.0.0", *client_, logger_, provider_);
        player_ = std::make_unique<SessionHandler>(engine::CancellationTokenSource(), *playerAuth_, *client_, logger_);
        ASSERT_FALSE(Await(player_->RestoreSession()).Failed());
    }
    void PutInCloud(std::vector<StorageWrite> objects) {
        ASSERT_FALSE(Await(client_->WriteStorageObjects(player_->Session(), std::move(objects))).Failed());
    }
    // Another device's copy, further on than this one's: more quests and more play time. Returns its player text.
    std::string PutCopyAheadInCloud() {
        // Level 40 with an empty _unlocked cannot be mistaken for an upload from this device,
        // whose untouched record writes [7].
        const std::string player = R"({"_level":40,"_unlocked":[]})";
        PutInCloud({{"Default", "PLAYER_SAVE", player, ""},
                    {"Default", "QUEST_SAVE", R"({"_claimed":[1,2,3]})", ""},
                    {"Default", "GENERAL_SAVE", R"({"_playTime":900})", ""}});
        return player;
    }
    // Reads through the test's own session, so it shows what the server holds whatever state the
    // start-up is in. A missing object gives "".
    std::string CloudText(const std::string& key) {
        const auto read = Await(
            client_->ReadStorageObjects(player_->Session(), {{"Default", key, player_->Session()->UserId(), ""}}));
        EXPECT_FALSE(read.Failed());
        return read.Payload().empty() ? "" : read.Payload().front().value;
    }

    // Built on first use, so preferences, time_ and store_ can be arranged beforehand. After
    // initializer_.reset() the next call builds a new one over the current store_, which is how a
    // test plays a second scene.
    CloudSaveInitializer& Initializer() {
        if (!initializer_) {
            CloudSaveInitializer::Options options;
            options.appVersion = "1.0.0";
            options.authProviderFactory = [] { return std::make_unique<MockAuthProvider>(); };
            options.onSessionLogin = [this](ISessionService&) { ++logins_; };
            options.logger = &logger_;
            initializer_ =
                std::make_unique<CloudSaveInitializer>(*store_, reboot_, time_, prompts_, Endpoint(), options);
        }
        return *initializer_;
    }
    // The start-up as the game scene runs it, and the download step's decision when it was entered.
    void RunStartUp() {
        Initializer().StartCloudFlow();
        // The flow ends when a step has been entered, but the download step decides in a separate
        // task, so that one is awaited too. With no current step the cast gives null and nothing
        // more is awaited.
        if (Initializer().flow().valid()) Await(Initializer().flow());
        if (auto* download = dynamic_cast<DownloadCloudSaveStep*>(Initializer().CurrentStep())) {
            Await(download->Decision());
        }
    }
    template <class Step>
    bool InStep() {
        // The null check matters: with no current step and no instance of Step, two null pointers
        // would compare equal.
        return Initializer().CurrentStep() != nullptr &&
               Initializer().CurrentStep() == Initializer().GetStepInstance<Step>();
    }
    // These accessors look the record up through store_ at each call, so they reach the new
    // records once store_ has been pointed at a new save instance. Assigning through them changes
    // memory, not the preferences.
    test::CloudPlayerSave& Player() { return *store_->GetData<test::CloudPlayerSave>(); }
    test::CloudGeneralSave& General() { return *store_->GetData<test::CloudGeneralSave>(); }
    test::CloudQuestSave& Quests() { return *store_->GetData<test::CloudQuestSave>(); }

    test::RecordingLogger logger_;
    MockAuthProvider provider_;
    test::CountingReboot reboot_;
    test::FixedServerTime time_;
    test::RecordingPrompts prompts_;
    int logins_ = 0;
    // Not owned. Save::ResetSave ends the instance behind it, so it has to be fetched again
    // afterwards.
    Save* store_ = nullptr;
    std::unique_ptr<AuthHandler> playerAuth_;
    std::unique_ptr<SessionHandler> player_;
    std::unique_ptr<CloudSaveInitializer> initializer_;
};

// 1 means the two copies are reconciled, 0 that they are not; the download step treats a flag that
// was never set like 0. Reading it with a default of -1 tells "never set" from a written 0.
const std::string kFlag(CloudSaveConstants::ConflictsResolvingFlag);

TEST_F(CloudSaveInitializerTest, TheAccountTestTellsAMissingAccountFromAServerInTrouble) {
    struct Case {
        const char* name;
        bool signedIn;
        int deviceAuthStatus;            // 0: answered normally
        std::optional<bool> hasAccount;  // none: the test itself failed
    };
    // Of these statuses, 404 alone means that there is no account. 500 and 401 still answer true,
    // so a server in trouble does not make a player with a cloud copy look like a new one.
    const std::vector<Case> cases = {
        {"no stored tokens", false, 0, false},
        {"an account", true, 0, true},
        {"no account for this device", true, 404, false},
        {"a server error", true, 500, true},
        {"a refused request", true, 401, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the tokens of the row before, so a row is signed in only if it creates its account
        // itself.
        Preferences::DeleteAll();
        initializer_.reset();
        // Comes before the scripted failure, which would otherwise hit the creation of the account
        // instead of the request under test.
        if (c.signedIn) CreateAccount();
        if (c.deviceAuthStatus != 0)
            ASSERT_TRUE(server_->FailWithStatus("/v2/account/authenticate/device", c.deviceAuthStatus));
        Initializer().InitializeService();
        const Response<bool> answer = Await(Initializer().HasCloudAccount());
        ASSERT_EQ(answer.Failed(), !c.hasAccount.has_value());
        if (c.hasAccount) EXPECT_EQ(answer.Payload(), *c.hasAccount);
    }
    // No answer at all is no decision.
    ASSERT_TRUE(server_->DropConnection("/v2/account/authenticate/device"));
    EXPECT_TRUE(Await(Initializer().HasCloudAccount()).Failed());
}

TEST_F(CloudSaveInitializerTest, WithoutAnAccountTheFlowMarksTheCopiesUnreconciledAndStops) {
    // Starts at 1 so that the 0 read afterwards must have been written by the flow.
    Preferences::SetInt(kFlag, 1);
    RunStartUp();
    EXPECT_EQ(Preferences::GetInt(kFlag, -1), 0);
    EXPECT_EQ(Initializer().CurrentStep(), nullptr);
    EXPECT_EQ(logins_, 0);
    EXPECT_EQ(Initializer().sessionService()->Session(), nullptr);
}

TEST_F(CloudSaveInitializerTest, WithoutAConnectionTheGraphIsBuiltAndNothingStarts) {
    CreateAccount();
    // The account exists, so it is this time alone, taken as no connection, that keeps the flow
    // from entering a step.
    time_.time = -1;
    RunStartUp();
    EXPECT_NE(Initializer().cloudSaveService(), nullptr);
    EXPECT_TRUE(Initializer().flow().IsCompletedSuccessfully());
    EXPECT_EQ(Initializer().CurrentStep(), nullptr);
    EXPECT_EQ(logins_, 0);
    EXPECT_EQ(Initializer().sessionService()->Session(), nullptr);
}

// The start-up never waits on the time service: the flow goes on once it answers, and a scene that ends first
// takes the flow with it.
TEST_F(CloudSaveInitializerTest, TheFlowWaitsForTheConnectionTestWithoutHoldingAFrame) {
    CreateAccount();
    Initializer().StartCloudFlow();
    ASSERT_TRUE(Initializer().flow().valid());
    EXPECT_FALSE(Initializer().flow().IsCompleted());
    EXPECT_FALSE(Initializer().connectionService()->HasConnection());
    Await(Initializer().flow());
    EXPECT_TRUE(Initializer().connectionService()->HasConnection());
    EXPECT_TRUE(InStep<UploadLocalDataToCloudStep>());

    initializer_.reset();
    Initializer().StartCloudFlow();
    // The handle is copied because the initializer that gave it is destroyed on the next line. The
    // tick after that lets the cancellation reach the task.
    const engine::Task<> flow = Initializer().flow();
    initializer_.reset();
    Tick();
    EXPECT_TRUE(flow.IsCanceled());
}

TEST_F(CloudSaveInitializerTest, AFreshCloudTakesTheLocalSavesAndOnlyThisDeviceStaysLinked) {
    CreateAccount();
    // The account now lists two devices, so the single id found at the end shows that the start-up
    // removed the other one.
    ASSERT_FALSE(Await(client_->LinkDevice(player_->Session(), "another-device-0001")).Failed());
    Player()._level = 12;
    RunStartUp();

    EXPECT_EQ(logins_, 1);
    ASSERT_TRUE(InStep<UploadLocalDataToCloudStep>());
    EXPECT_EQ(Preferences::GetInt(kFlag, -1), 1);
    EXPECT_FALSE(Initializer().cloudSaveService()->UploadsHeld());
    // Entering the step only starts the upload; the cloud text is certain once this task has
    // ended.
    ASSERT_FALSE(Await(Initializer().GetStepInstance<UploadLocalDataToCloudStep>()->Upload()).Failed());
    EXPECT_EQ(CloudText("PLAYER_SAVE"), R"({"_level":12,"_unlocked":[7]})");

    const auto account = Await(client_->GetAccount(player_->Session()));
    ASSERT_FALSE(account.Failed());
    EXPECT_EQ(account.Payload().deviceIds, (std::vector<std::string>{HardwareData::DeviceId()}));
}

TEST_F(CloudSaveInitializerTest, AFailedRestoreEndsTheFlowWithUploadsHeld) {
    CreateAccount();
    PutInCloud({{"Default", "PLAYER_SAVE", R"({"_level":40,"_unlocked":[]})", ""}});
    ASSERT_TRUE(server_->FailWithStatus("/v2/account", 500, 3));
    RunStartUp();
    EXPECT_EQ(Initializer().CurrentStep(), nullptr);
    // No step compared the copies, so the hold is never lifted and the level 40 record stays in
    // the cloud.
    EXPECT_TRUE(Initializer().cloudSaveService()->UploadsHeld());
    EXPECT_EQ(CloudText("PLAYER_SAVE"), R"({"_level":40,"_unlocked":[]})");
}

// The four ends of the download step as seen from outside: the conflict step is entered, a reboot
// follows a download, uploads are released, or none of these happens and uploads stay held.
enum class Outcome { Conflict, CloudTaken, LocalKept, Undecided };

TEST_F(CloudSaveInitializerTest, TheDownloadStepAsksTakesOrKeepsByProgressAndTheFlag) {
    struct Case {
        const char* name;
        std::int64_t cloudPlayTime, localPlayTime;
        int cloudClaimed, localClaimed;
        std::optional<int> flag;  // none: never set
        bool localSavesComplete;
        bool cloudHasGeneral;
        Outcome outcome;
    };
    // Progress is play time and claimed quests. A cloud ahead in either one asks the player, as
    // with 100 against 50 seconds or 3 claims against 1. When the cloud is not ahead, flag 1 keeps
    // the local copy, while 0 or no flag asks. An incomplete local store takes the cloud copy at
    // equal progress.
    const std::vector<Case> cases = {
        {"cloud played longer", 100, 50, 1, 1, 1, true, true, Outcome::Conflict},
        {"cloud claimed more", 50, 50, 3, 1, 1, true, true, Outcome::Conflict},
        {"level and reconciled", 50, 50, 1, 1, 1, true, true, Outcome::LocalKept},
        {"local ahead and reconciled", 50, 500, 1, 2, 1, true, true, Outcome::LocalKept},
        {"level, not reconciled", 50, 50, 1, 1, 0, true, true, Outcome::Conflict},
        {"level, flag never set", 50, 50, 1, 1, std::nullopt, true, true, Outcome::Conflict},
        {"incomplete local store, level", 50, 50, 1, 1, 1, false, true, Outcome::CloudTaken},
        // A partial store may still carry progress the cloud lacks: the player chooses.
        {"incomplete local store, local ahead", 50, 500, 1, 1, 1, false, true, Outcome::Conflict},
        {"cloud without a general record", 0, 50, 1, 1, 0, true, false, Outcome::Undecided},
    };
    // The game's table can name a class of the copy that no record is made for: the local store is then
    // incomplete.
    const std::span<const SaveTableEntry> table = Save::Table();
    std::vector<SaveTableEntry> incomplete(table.begin(), table.end());
    incomplete.push_back({"POPUP_INSTANCE_SAVE", "PopupShowIntervalSave", CloudLists::Both});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::DeleteAll();
        // The order matters: the initializer lets go of the old save instance before it is reset,
        // and the row's table is set before Instance() makes the new one that store_ then points
        // to.
        initializer_.reset();
        Save::ResetSave();
        ASSERT_TRUE(Save::UseTable(c.localSavesComplete ? table : std::span<const SaveTableEntry>(incomplete)));
        store_ = &Save::Instance();
        prompts_ = test::RecordingPrompts();
        reboot_.reboots = 0;
        CreateAccount();

        std::vector<StorageWrite> cloud = {
            {"Default", "PLAYER_SAVE", R"({"_level":40,"_unlocked":[]})", ""},
            {"Default", "QUEST_SAVE", c.cloudClaimed == 1 ? R"({"_claimed":[1]})" : R"({"_claimed":[1,2,3]})", ""}};
        if (c.cloudHasGeneral)
            cloud.push_back({"Default", "GENERAL_SAVE", "{\"_playTime\":" + std::to_string(c.cloudPlayTime) + "}", ""});
        PutInCloud(cloud);
        if (!c.cloudHasGeneral) {
            // Leaving the record out of the write would not remove one the account already holds,
            // so it is deleted explicitly.
            std::vector<StorageObjectId> general = {{"Default", "GENERAL_SAVE", player_->Session()->UserId(), ""}};
            ASSERT_FALSE(Await(client_->DeleteStorageObjects(player_->Session(), general)).Failed());
        }
        // The cloud level is 40 in each row, yet some rows keep the local copy: the level has no
        // part in the comparison.
        Player()._level = 2;
        General()._playTime = c.localPlayTime;
        Quests()._claimed = c.localClaimed == 1 ? std::vector<int>{1} : std::vector<int>{1, 2};
        if (c.flag) Preferences::SetInt(kFlag, *c.flag);
        ASSERT_EQ(store_->SavesExist(), c.localSavesComplete);

        RunStartUp();
        ASSERT_TRUE(InStep<DownloadCloudSaveStep>() || InStep<DataConflictCloudStep>());
        auto* download = Initializer().GetStepInstance<DownloadCloudSaveStep>();
        // The task is valid only if the step chose to download. It has to end before the reboot
        // count says anything.
        if (download->Download().valid()) Await(download->Download());
        // The reboot is looked at before the hold, and the hold alone separates the last two:
        // released means that the local copy was kept, held means that nothing was decided.
        const Outcome seen = InStep<DataConflictCloudStep>()                    ? Outcome::Conflict
                             : reboot_.reboots == 1                             ? Outcome::CloudTaken
                             : !Initializer().cloudSaveService()->UploadsHeld() ? Outcome::LocalKept
                                                                                : Outcome::Undecided;
        EXPECT_EQ(seen, c.outcome);
        EXPECT_EQ(prompts_.shown, c.outcome == Outcome::Conflict ? "conflict" : "");
        if (c.outcome == Outcome::CloudTaken) {
            EXPECT_EQ(Preferences::GetString("PLAYER_SAVE"), R"({"_level":40,"_unlocked":[]})");
            EXPECT_EQ(Preferences::GetInt(kFlag, -1), 1);
        }
        // Whatever was decided, nothing of this device went up over the cloud on its own.
        EXPECT_EQ(CloudText("PLAYER_SAVE"), R"({"_level":40,"_unlocked":[]})");
    }
    initializer_.reset();
    Save::ResetSave();
    // The incomplete rows passed a span over a vector local to this test, so the original table is
    // put back before that vector goes away.
    EXPECT_TRUE(Save::UseTable(table));
}

// While the player has not chosen, neither a quest claim nor the timer may replace the cloud copy; declining a
// pick goes back to the same two sides, and the local pick then uploads.
TEST_F(CloudSaveInitializerTest, NoUploadReplacesTheCloudCopyUntilThePlayerChoosesLocal) {
    CreateAccount();
    const std::string cloudPlayer = PutCopyAheadInCloud();
    Player()._level = 2;
    RunStartUp();
    ASSERT_TRUE(InStep<DataConflictCloudStep>());
    ASSERT_NE(prompts_.conflict, nullptr);
    // Kept so that the test can check, after a declined pick, that the same payload is shown again
    // and not a newly built one.
    const auto payload = prompts_.conflict;
    EXPECT_EQ(CloudDataConflictPayload::GetSave<test::CloudPlayerSave>(payload->CloudData)->_level, 40);
    EXPECT_EQ(CloudDataConflictPayload::GetSave<test::CloudPlayerSave>(payload->LocalData)->_level, 2);

    // Tries both ways up while the choice is open, a quest claim and a direct upload. The direct
    // one reports failure, and the cloud text shows that neither got through.
    Initializer().uploader()->ProceedOnQuestClaimCloudSave(true);
    EXPECT_TRUE(Await(Initializer().cloudSaveService()->UploadAsync()).Failed());
    EXPECT_EQ(CloudText("PLAYER_SAVE"), cloudPlayer);

    // A click on a side only opens the confirmation; nothing moves until confirm runs.
    payload->OnLocalClick();
    ASSERT_EQ(prompts_.shown, "confirm");
    EXPECT_EQ(prompts_.confirmText, DownloadCloudSaveStep::kLocalPickText);
    prompts_.decline();
    EXPECT_EQ(prompts_.shown, "conflict");
    EXPECT_EQ(prompts_.conflict, payload);
    EXPECT_EQ(CloudText("PLAYER_SAVE"), cloudPlayer);

    payload->OnLocalClick();
    prompts_.confirm();
    EXPECT_EQ(prompts_.shown, "");
    ASSERT_TRUE(InStep<UploadLocalDataToCloudStep>());
    ASSERT_FALSE(Await(Initializer().GetStepInstance<UploadLocalDataToCloudStep>()->Upload()).Failed());
    EXPECT_EQ(CloudText("PLAYER_SAVE"), R"({"_level":2,"_unlocked":[7]})");
    EXPECT_EQ(Preferences::GetInt(kFlag, -1), 1);
}

TEST_F(CloudSaveInitializerTest, PickingTheCloudDownloadsItAndNothingLocalFollowsItUp) {
    CreateAccount();
    const std::string cloudPlayer = PutCopyAheadInCloud();
    Player()._level = 2;
    // Starts at 0 so that the 1 read after the download comes from the confirmed pick.
    Preferences::SetInt(kFlag, 0);
    RunStartUp();
    ASSERT_TRUE(InStep<DataConflictCloudStep>());

    prompts_.conflict->OnCloudClick();
    EXPECT_EQ(prompts_.confirmText, DownloadCloudSaveStep::kCloudPickText);
    prompts_.confirm();
    // The conflict step was the current one when the pick was made, but the download belongs to
    // the download step, so that instance is fetched by type.
    auto* download = Initializer().GetStepInstance<DownloadCloudSaveStep>();
    ASSERT_TRUE(download->Download().valid());
    Await(download->Download());
    EXPECT_EQ(reboot_.reboots, 1);
    EXPECT_EQ(Preferences::GetInt(kFlag, -1), 1);
    EXPECT_EQ(Preferences::GetString("PLAYER_SAVE"), cloudPlayer);

    // The old scene runs on until the restart: a claim upload must not carry the discarded records up.
    Initializer().uploader()->ProceedOnQuestClaimCloudSave(true);
    EXPECT_TRUE(Await(Initializer().cloudSaveService()->UploadAsync()).Failed());
    EXPECT_EQ(CloudText("PLAYER_SAVE"), cloudPlayer);
}

// A cloud pick whose download fails reconciles nothing: the flag goes back, the local copy stays, and the player is
// asked again instead of being left before a confirmation whose buttons are off.
TEST_F(CloudSaveInitializerTest, ACloudPickWhoseDownloadFailsAsksAgainWithTheCopiesUnreconciled) {
    CreateAccount();
    const std::string cloudPlayer = PutCopyAheadInCloud();
    Player()._level = 2;
    Preferences::SetInt(kFlag, 0);
    RunStartUp();
    ASSERT_TRUE(InStep<DataConflictCloudStep>());
    // The prompt has already been shown during the start-up, so asking again is measured as one
    // more than this count.
    const int shows = prompts_.conflictShows;

    prompts_.conflict->OnCloudClick();
    // Scripted only now because the start-up has already read the cloud copy for the comparison:
    // the failure hits the download after the confirmation. The second pick then finds the server
    // answering normally.
    ASSERT_TRUE(server_->FailWithStatus("/v2/storage", 500));
    prompts_.confirm();
    auto* download = Initializer().GetStepInstance<DownloadCloudSaveStep>();
    ASSERT_TRUE(download->Download().valid());
    Await(download->Download());
    EXPECT_EQ(reboot_.reboots, 0);
    EXPECT_EQ(Preferences::GetInt(kFlag, -1), 0);
    EXPECT_NE(Preferences::GetString("PLAYER_SAVE"), cloudPlayer);
    EXPECT_EQ(prompts_.shown, "conflict");
    EXPECT_EQ(prompts_.conflictShows, shows + 1);
    EXPECT_TRUE(Initializer().cloudSaveService()->UploadsHeld());

    // The second pick goes through.
    prompts_.conflict->OnCloudClick();
    prompts_.confirm();
    // Download() is called again for the task of the second pick; the one awaited above belongs to
    // the failed attempt.
    Await(download->Download());
    EXPECT_EQ(reboot_.reboots, 1);
    // A reboot that saved would write the records still in memory, the discarded local ones, over
    // the downloaded texts.
    EXPECT_EQ(reboot_.savingReboots, 0);
    EXPECT_EQ(Preferences::GetString("PLAYER_SAVE"), cloudPlayer);
}

}  // namespace
}  // namespace vexa

namespace vexa {
namespace {

// A restore that keeps retrying while the server refuses must end with the scene, or it would write tokens into
// the next scene's session.
TEST_F(CloudSaveInitializerTest, DisposingEndsTheSessionRetriesOfTheScene) {
    // Builds the services without starting the flow, so the only session attempts are the ones
    // this test begins itself.
    Initializer().InitializeService();
    // A hundred refusals keep the attempts from ending through a successful sign-in, which leaves
    // Dispose as the reason they complete.
    ASSERT_TRUE(server_->FailWithStatus("/v2/account/authenticate/device", 500, 100));
    const engine::Task<> attempts = Initializer().sessionService()->AttemptRestoreSession();
    // Waiting for this makes sure that the attempts are under way when the scene is disposed of.
    ASSERT_TRUE(test::PollUntil(
        "the session service is initialised", [this] { return Initializer().sessionService()->Initialized(); },
        test::Poll::RealTime()));
    EXPECT_FALSE(attempts.IsCompleted());

    Initializer().Dispose();
    Tick();
    EXPECT_TRUE(attempts.IsCompleted());
}

}  // namespace
}  // namespace vexa
