#include "backend/cloudsave/CloudSaveService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/auth/AuthHandler.h"
#include "backend/auth/MockAuthProvider.h"
#include "backend/session/SessionHandler.h"
#include "backend/storage/CloudStorageHandler.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "tests/backend/CloudSaveStandIns.h"
#include "tests/backend/CloudSaveTestRecords.h"
#include "tests/backend/DevServerFixture.h"
#include "tests/backend/RecordingLogger.h"

namespace vexa {
namespace {

using engine::Preferences;

// The player's records on this device, a session on the local server and the cloud-save service over them.
class CloudSaveServiceTest : public test::DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        auto prefs = std::make_unique<engine::MemoryPreferenceStore>();
        prefs_ = prefs.get();
        ASSERT_TRUE(Preferences::Open(std::move(prefs)));
        store_ = &Save::Instance();
        auth_ = std::make_unique<AuthHandler>("1.0.0", *client_, logger_, provider_);
        sessions_ = std::make_unique<SessionHandler>(engine::CancellationTokenSource(), *auth_, *client_, logger_);
        storage_ = std::make_unique<CloudStorageHandler>(*sessions_, *client_);
        ASSERT_FALSE(Await(sessions_->RestoreSession()).Failed());
        service_ = std::make_unique<CloudSaveService>(*storage_, *sessions_, *store_, reboot_, &versions_);
    }
    void TearDown() override {
        service_.reset();
        storage_.reset();
        sessions_.reset();
        auth_.reset();
        Save::ResetSave();
        DevServerFixture::TearDown();
    }

    std::string UserId() const { return sessions_->Session()->UserId(); }

    // What another device of the same player left in the cloud.
    void PutInCloud(std::vector<StorageWrite> objects) {
        const auto written = Await(client_->WriteStorageObjects(sessions_->Session(), std::move(objects)));
        ASSERT_FALSE(written.Failed()) << written.Exception()->ToString();
    }
    // The cloud texts under `keys`, "" for a missing one.
    std::vector<std::string> CloudTexts(const std::vector<std::string>& keys) {
        std::vector<StorageObjectId> ids;
        for (const std::string& key : keys)
            ids.push_back({"Default", key, UserId(), ""});
        const auto read = Await(client_->ReadStorageObjects(sessions_->Session(), ids));
        EXPECT_FALSE(read.Failed());
        std::vector<std::string> texts(keys.size());
        for (const StorageObject& object : read.Payload()) {
            for (std::size_t i = 0; i < keys.size(); ++i)
                if (keys[i] == object.key) texts[i] = object.value;
        }
        return texts;
    }

    test::CloudPlayerSave& Player() { return *store_->GetData<test::CloudPlayerSave>(); }
    test::CloudCurrenciesSave& Currencies() { return *store_->GetData<test::CloudCurrenciesSave>(); }

    test::RecordingLogger logger_;
    MockAuthProvider provider_;
    test::CountingReboot reboot_;
    test::RecordingVersioning versions_;
    engine::MemoryPreferenceStore* prefs_ = nullptr;
    Save* store_ = nullptr;
    std::unique_ptr<AuthHandler> auth_;
    std::unique_ptr<SessionHandler> sessions_;
    std::unique_ptr<CloudStorageHandler> storage_;
    std::unique_ptr<CloudSaveService> service_;
};

// A storage service that answers every read with the objects a test gives, whatever was asked.
class ScriptedStorage final : public ICloudStorageService {
public:
    engine::Task<Response<std::vector<StorageObjectAck>>> Save(std::vector<StorageEntry>) override {
        co_return Response<std::vector<StorageObjectAck>>();
    }
    engine::Task<Response<std::vector<StorageObject>>> Load(StorageFileInfo) override {
        co_return Response<std::vector<StorageObject>>(answer);
    }
    engine::Task<Response<>> Delete(std::vector<StorageObjectId>&) override { co_return Response<>(); }

    std::vector<StorageObject> answer;
};

const std::vector<std::string> kCopyKeys = {"PLAYER_SAVE", "QUEST_SAVE", "CURRENCIES_SAVE", "GENERAL_SAVE"};

TEST_F(CloudSaveServiceTest, UploadSendsEachRecordOfTheCopyInTableOrderInTheFullForm) {
    service_->ReleaseUploads();
    Player()._level = 3;
    Currencies()._coins = 250;
    const std::vector<StorageEntry> entries = service_->CreateSaveEntry();
    std::vector<std::string> keys;
    for (const StorageEntry& entry : entries) {
        keys.push_back(entry.Key);
        EXPECT_EQ(entry.Collection, "Default");
    }
    // The records, then the version they were written by.
    std::vector<std::string> expected = kCopyKeys;
    expected.push_back("SAVE_VERSION");
    EXPECT_EQ(keys, expected);

    ASSERT_FALSE(Await(service_->UploadAsync()).Failed());
    // Declaration order, defaults written: the store's own form would leave out "_note" and sort the members.
    const auto texts =
        CloudTexts({"PLAYER_SAVE", "CURRENCIES_SAVE", "QUEST_SAVE", "CINEMATICS_SAVE", "CLOUD_SYSTEM_SAVE"});
    EXPECT_EQ(texts[0], R"({"_level":3,"_unlocked":[7]})");
    EXPECT_EQ(texts[1], R"({"_coins":250,"_note":""})");
    EXPECT_EQ(texts[2], R"({"_claimed":[]})");
    EXPECT_EQ(texts[3], "");
    EXPECT_EQ(texts[4], "");
    // The upload saved the records locally first.
    EXPECT_NE(Preferences::GetString("CURRENCIES_SAVE").find("250"), std::string::npos);
}

// Another device's progress is in the cloud; this device, not yet reconciled, must not replace it.
TEST_F(CloudSaveServiceTest, UploadsAreHeldUntilTheCopiesAreReconciled) {
    PutInCloud({{"Default", "PLAYER_SAVE", R"({"_level":40,"_unlocked":[1,2]})", ""}});
    Player()._level = 2;
    ASSERT_TRUE(service_->UploadsHeld());
    const auto held = Await(service_->UploadAsync());
    ASSERT_TRUE(held.Failed());
    EXPECT_EQ(CloudTexts({"PLAYER_SAVE"})[0], R"({"_level":40,"_unlocked":[1,2]})");

    service_->ReleaseUploads();
    ASSERT_FALSE(Await(service_->UploadAsync()).Failed());
    EXPECT_EQ(CloudTexts({"PLAYER_SAVE"})[0], R"({"_level":2,"_unlocked":[7]})");
}

// Between the download and the restart the old scene keeps running: its saves and uploads carry the discarded
// local records, and none of them may reach the preference store or the cloud.
TEST_F(CloudSaveServiceTest, NothingOfTheDiscardedLocalCopyOverwritesADownload) {
    service_->ReleaseUploads();
    const std::string cloudPlayer = R"({"_level":40,"_unlocked":[1,2]})";
    const std::string cloudCoins = R"({"_coins":9000,"_note":"cloud"})";
    PutInCloud({{"Default", "PLAYER_SAVE", cloudPlayer, ""}, {"Default", "CURRENCIES_SAVE", cloudCoins, ""}});
    Player()._level = 2;
    store_->GetData<test::CloudQuestSave>()->_claimed = {1, 2, 3};
    const int flushes = Preferences::flushCount();

    ASSERT_FALSE(Await(service_->DownloadAsync()).Failed());
    EXPECT_EQ(Preferences::GetString("PLAYER_SAVE"), cloudPlayer);
    EXPECT_EQ(Preferences::GetString("CURRENCIES_SAVE"), cloudCoins);
    // The cloud holds no quests: the local text written before the read stays.
    const std::string localQuests = Preferences::GetString("QUEST_SAVE");
    EXPECT_NE(localQuests.find("[1,2,3]"), std::string::npos);
    // The restart writes nothing: what is in memory is what the download replaced.
    EXPECT_EQ(reboot_.reboots, 1);
    EXPECT_EQ(reboot_.savingReboots, 0);
    EXPECT_EQ(versions_.taken, std::vector<std::optional<std::string>>{std::nullopt});
    EXPECT_EQ(Preferences::flushCount(), flushes + 1);
    EXPECT_TRUE(store_->Saves().empty());

    // The old scene: a pickup, a single-record save, a full save on focus loss, an automatic upload.
    Currencies()._coins = 5;
    Player()._level = 3;
    store_->SaveData<test::CloudCurrenciesSave>();
    store_->SaveData<test::CloudPlayerSave>();
    (void)store_->ForceSaveToDisk();
    EXPECT_TRUE(Await(service_->UploadAsync()).Failed());
    EXPECT_EQ(Preferences::GetString("PLAYER_SAVE"), cloudPlayer);
    EXPECT_EQ(Preferences::GetString("CURRENCIES_SAVE"), cloudCoins);
    EXPECT_EQ(Preferences::GetString("QUEST_SAVE"), localQuests);
    EXPECT_EQ(CloudTexts({"PLAYER_SAVE", "CURRENCIES_SAVE"}), (std::vector<std::string>{cloudPlayer, cloudCoins}));

    // The restart's reset reads what was received, and saving works again.
    store_->Reset();
    EXPECT_EQ(Player()._level, 40);
    EXPECT_EQ(Currencies()._coins, 9000);
    EXPECT_EQ(store_->GetData<test::CloudQuestSave>()->_claimed, (std::vector<int>{1, 2, 3}));
    Currencies()._coins = 9001;
    store_->SaveData<test::CloudCurrenciesSave>();
    EXPECT_NE(Preferences::GetString("CURRENCIES_SAVE").find("9001"), std::string::npos);
}

// Two uploads in flight: the later snapshot must be the one the cloud keeps, whichever answer comes first.
TEST_F(CloudSaveServiceTest, OverlappingUploadsLeaveTheNewerSnapshotInTheCloud) {
    service_->ReleaseUploads();
    Player()._level = 5;
    ASSERT_TRUE(server_->Delay("/v2/storage", 400));
    const auto first = service_->UploadAsync();
    Player()._level = 6;
    const auto second = service_->UploadAsync();
    EXPECT_FALSE(Await(first).Failed());
    EXPECT_FALSE(Await(second).Failed());
    EXPECT_EQ(CloudTexts({"PLAYER_SAVE"})[0], R"({"_level":6,"_unlocked":[7]})");
}

TEST_F(CloudSaveServiceTest, AFailedDownloadChangesNothingAndSavingGoesOn) {
    service_->ReleaseUploads();
    PutInCloud({{"Default", "PLAYER_SAVE", R"({"_level":40,"_unlocked":[]})", ""}});
    Player()._level = 2;
    ASSERT_TRUE(server_->FailWithStatus("/v2/storage", 500));
    const auto failed = Await(service_->DownloadAsync());
    ASSERT_TRUE(failed.Failed());
    EXPECT_EQ(failed.Exception()->StatusCode(), 500);
    EXPECT_EQ(reboot_.reboots, 0);
    EXPECT_TRUE(versions_.taken.empty());
    EXPECT_FALSE(store_->Saves().empty());
    EXPECT_FALSE(service_->DownloadUnderWay());

    Player()._level = 4;
    store_->SaveData<test::CloudPlayerSave>();
    EXPECT_NE(Preferences::GetString("PLAYER_SAVE").find("4"), std::string::npos);
    ASSERT_FALSE(Await(service_->UploadAsync()).Failed());
    EXPECT_EQ(CloudTexts({"PLAYER_SAVE"})[0], R"({"_level":4,"_unlocked":[7]})");
}

// One record of the copy that the store could not read at the restart: taking the others would leave half the cloud
// progress over half the local one, so none is taken.
TEST_F(CloudSaveServiceTest, ACloudTextThatDoesNotReadFailsTheWholeDownload) {
    PutInCloud({{"Default", "CURRENCIES_SAVE", R"({"_coins":77,"_note":""})", ""},
                {"Default", "PLAYER_SAVE", R"({"_level":"forty"})", ""},
                {"Default", "SAVE_VERSION", R"({"version":"cloud"})", ""}});
    Player()._level = 2;
    Currencies()._coins = 5;
    const auto failed = Await(service_->DownloadAsync());
    ASSERT_TRUE(failed.Failed());
    EXPECT_NE(failed.Exception()->Message().find("PLAYER_SAVE"), std::string::npos);
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
    EXPECT_EQ(reboot_.reboots, 0);
    EXPECT_TRUE(versions_.taken.empty());
    EXPECT_FALSE(service_->DownloadUnderWay());
    store_->Reset();
    EXPECT_EQ(Player()._level, 2);
    EXPECT_EQ(Currencies()._coins, 5);
}

// The copy is written in one flush; when that flush fails, the download has failed: the local texts and version come
// back, nothing restarts, saving goes on, and the next flush writes the local progress, not the copy.
TEST_F(CloudSaveServiceTest, AFailedFlushOfTheCopyRestoresTheLocalOneAndIsAFailedDownload) {
    const std::string cloudPlayer = R"({"_level":40,"_unlocked":[1,2]})";
    const std::string cloudCoins = R"({"_coins":9000,"_note":"cloud"})";
    PutInCloud({{"Default", "PLAYER_SAVE", cloudPlayer, ""},
                {"Default", "CURRENCIES_SAVE", cloudCoins, ""},
                {"Default", "SAVE_VERSION", R"({"version":"cloud"})", ""}});
    Player()._level = 2;
    Currencies()._coins = 5;
    ASSERT_TRUE(store_->ForceSaveToDisk().has_value());
    const std::string localPlayer = Preferences::GetString("PLAYER_SAVE");
    const std::string localCoins = Preferences::GetString("CURRENCIES_SAVE");
    prefs_->FailNextApplies(1);

    const auto failed = Await(service_->DownloadAsync());
    ASSERT_TRUE(failed.Failed());
    EXPECT_EQ(reboot_.reboots, 0);
    EXPECT_FALSE(service_->DownloadUnderWay());
    EXPECT_FALSE(store_->Saves().empty());
    EXPECT_EQ(Preferences::GetString("PLAYER_SAVE"), localPlayer);
    EXPECT_EQ(Preferences::GetString("CURRENCIES_SAVE"), localCoins);
    EXPECT_EQ(versions_.current, R"({"version":"local"})");
    EXPECT_FALSE(Save::savingDisabled);

    Currencies()._coins = 6;
    store_->SaveData<test::CloudCurrenciesSave>();
    ASSERT_TRUE(Preferences::Flush().has_value());
    EXPECT_EQ(std::get<std::string>(prefs_->entries().at("PLAYER_SAVE")), localPlayer);
    EXPECT_NE(std::get<std::string>(prefs_->entries().at("CURRENCIES_SAVE")).find("6"), std::string::npos);
    // A later try that stores the copy still works.
    ASSERT_FALSE(Await(service_->DownloadAsync()).Failed());
    EXPECT_EQ(std::get<std::string>(prefs_->entries().at("PLAYER_SAVE")), cloudPlayer);
    EXPECT_EQ(reboot_.reboots, 1);
}

// The copy says which version wrote its records, so that the restart can migrate a copy of an older build.
TEST_F(CloudSaveServiceTest, TheCopyCarriesTheVersionOfItsRecordsAndADownloadHandsItToTheVersionRecord) {
    service_->ReleaseUploads();
    ASSERT_FALSE(Await(service_->UploadAsync()).Failed());
    EXPECT_EQ(CloudTexts({"SAVE_VERSION"})[0], R"({"version":"local"})");

    struct Case {
        const char* name;
        const char* version;  // null: a copy uploaded before copies carried one
        bool downloads;
        std::optional<std::string> taken;
    };
    const std::vector<Case> cases = {
        {"an older build's copy", R"({"version":"old"})", true, R"({"version":"old"})"},
        {"a copy without a version", nullptr, true, std::nullopt},
        {"a version that does not read", R"({"build":7})", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedStorage storage;
        storage.answer = {{}};
        storage.answer[0].key = "PLAYER_SAVE";
        storage.answer[0].collection = "Default";
        storage.answer[0].value = R"({"_level":40})";
        if (c.version != nullptr) {
            StorageObject version;
            version.key = "SAVE_VERSION";
            version.collection = "Default";
            version.value = c.version;
            storage.answer.push_back(version);
        }
        versions_.taken.clear();
        Player()._level = 2;
        CloudSaveService service(storage, *sessions_, *store_, reboot_, &versions_);
        EXPECT_EQ(Await(service.DownloadAsync()).Failed(), !c.downloads);
        if (c.downloads) {
            EXPECT_EQ(versions_.taken, std::vector<std::optional<std::string>>{c.taken});
        } else {
            EXPECT_TRUE(versions_.taken.empty());
            EXPECT_EQ(Preferences::GetString("PLAYER_SAVE").find("40"), std::string::npos);
        }
        // The version is the record's business, no preference of its own.
        EXPECT_FALSE(Preferences::HasKey("SAVE_VERSION"));
        store_->Reset();
    }
}

TEST_F(CloudSaveServiceTest, WithoutASessionNothingIsWrittenAndEachCallSaysWhy) {
    service_->ReleaseUploads();
    SessionHandler none(engine::CancellationTokenSource(), *auth_, *client_, logger_);
    service_->SetSessionService(none);
    ClearLog();
    EXPECT_TRUE(Await(service_->UploadAsync()).Failed());
    EXPECT_TRUE(Logged(engine::LogType::Error).empty());

    const auto download = Await(service_->DownloadAsync());
    ASSERT_TRUE(download.Failed());
    EXPECT_EQ(download.Exception()->Message(), "Cannot download save data. User is not logged in.");
    EXPECT_EQ(CountLogged(engine::LogType::Error), 1);
    EXPECT_EQ(reboot_.reboots, 0);
    EXPECT_FALSE(store_->Saves().empty());

    const auto exists = Await(service_->HasCloudSaveAsync());
    EXPECT_FALSE(exists.Failed());
    EXPECT_FALSE(exists.Payload());
    const auto one = Await(service_->DownloadRecordAsync("PlayerSave", "Default"));
    EXPECT_FALSE(one.Failed());
    EXPECT_EQ(one.Payload().data, nullptr);
    EXPECT_TRUE(CloudTexts(kCopyKeys) == std::vector<std::string>(kCopyKeys.size()));
}

TEST_F(CloudSaveServiceTest, TheCloudCopyReadsIntoNewRecordsWithoutTouchingTheLocalOnes) {
    auto exists = Await(service_->HasCloudSaveAsync());
    EXPECT_FALSE(exists.Payload());
    EXPECT_TRUE(Await(service_->IsUserActive()).Payload());
    auto empty = Await(service_->GetCloudSaveAsync());
    ASSERT_FALSE(empty.Failed());
    EXPECT_TRUE(empty.Payload().empty());
    ClearLog();
    EXPECT_EQ(Await(service_->DownloadRecordAsync("GeneralSave", "Default")).Payload().data, nullptr);
    EXPECT_EQ(Logged(engine::LogType::Error),
              std::vector<std::string>{"Save data with key GENERAL_SAVE not found in collection Default"});

    // The reader's defaults: what the text leaves out keeps the constructor's value.
    PutInCloud(
        {{"Default", "PLAYER_SAVE", R"({"_level":40})", ""}, {"Default", "GENERAL_SAVE", R"({"_playTime":3600})", ""}});
    exists = Await(service_->HasCloudSaveAsync());
    EXPECT_TRUE(exists.Payload());
    const auto copy = Await(service_->GetCloudSaveAsync());
    ASSERT_FALSE(copy.Failed());
    ASSERT_EQ(copy.Payload().size(), 2u);
    const test::CloudPlayerSave* player = copy.Payload()[0].As<test::CloudPlayerSave>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->_level, 40);
    EXPECT_EQ(player->_unlocked, std::vector<int>{7});
    EXPECT_NE(player, &Player());
    EXPECT_EQ(Player()._level, 1);
    const auto general = Await(service_->DownloadRecordAsync("GeneralSave", "Default"));
    ASSERT_NE(general.Payload().As<test::CloudGeneralSave>(), nullptr);
    EXPECT_EQ(general.Payload().As<test::CloudGeneralSave>()->_playTime, 3600);
}

// Past what 32 bits hold: the cloud's total is read whole, and the local one has no say.
TEST_F(CloudSaveServiceTest, TheCloudPlayTimeIsTheCloudGeneralRecordsWholeSecondsAndFailsWithoutOne) {
    EXPECT_TRUE(Await(service_->GetCloudPlaytimeAsync()).Failed());
    PutInCloud({{"Default", "GENERAL_SAVE", R"({"_playTime":5000000123})", ""}});
    store_->GetData<test::CloudGeneralSave>()->_playTime = 7;
    const auto cloud = Await(service_->GetCloudPlaytimeAsync());
    ASSERT_FALSE(cloud.Failed()) << cloud.Exception()->Message();
    EXPECT_EQ(cloud.Payload(), 5000000123LL);

    SessionHandler none(engine::CancellationTokenSource(), *auth_, *client_, logger_);
    service_->SetSessionService(none);
    EXPECT_TRUE(Await(service_->GetCloudPlaytimeAsync()).Failed());
}

TEST_F(CloudSaveServiceTest, ADownloadWritesOnlyTheKeysItAskedFor) {
    struct Case {
        const char* name;
        const char* key;
        const char* collection;
    };
    const std::vector<Case> cases = {
        {"another preference", "nakama.deviceId", "Default"},
        {"a record outside the copy", "CINEMATICS_SAVE", "Default"},
        {"another collection", "PLAYER_SAVE", "Other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::SetString(c.key, "{\"_seen\":false}");
        // What the download's own save leaves there.
        (void)store_->SaveAll();
        const std::string before = Preferences::GetString(c.key);
        ScriptedStorage storage;
        StorageObject object;
        object.key = c.key;
        object.collection = c.collection;
        object.value = R"({"_level":99,"_seen":true})";
        storage.answer = {object};
        CloudSaveService service(storage, *sessions_, *store_, reboot_, nullptr);
        ASSERT_FALSE(Await(service.DownloadAsync()).Failed());
        EXPECT_EQ(Preferences::GetString(c.key), before);
        // The next case starts from a running store again.
        store_->Reset();
    }
}

TEST(CloudRecordReaderTest, ReadsOnlyCloudKeysAndTextsOfTheirRecord) {
    struct Case {
        const char* key;
        const char* text;
        bool reads;
    };
    const std::vector<Case> cases = {
        {"PLAYER_SAVE", R"({"_level":2})", true},
        {"PLAYER_SAVE", R"([1,2])", false},
        {"PLAYER_SAVE", R"({"_level":)", false},
        {"PLAYER_SAVE", "", false},
        {"CINEMATICS_SAVE", R"({"_seen":true})", true},
        {"CLOUD_SYSTEM_SAVE", "{}", false},
        {"nakama.deviceId", "{}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.text);
        EXPECT_EQ(CloudSaveService::ReadCloudRecord(c.key, c.text).has_value(), c.reads);
    }
}

}  // namespace
}  // namespace vexa
