/*
 * Runs start-up over prepared records and checks what it leaves in the store, the saves, the
 * wallet and the mixer. A test opens a memory store and then calls Start, which adds the scene
 * loader and the manager; the version record in the store decides which migrations run. Saves and
 * version data are static, so a simulated next launch needs Save::ResetSave before Start. The
 * cloud tests play two devices in one process, passing records through an in-memory storage and
 * calling Start again where the game would restart.
 */
#include "game/flow/startup/StartupManager.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/AudioMixerControl.h"
#include "backend/cloudsave/CloudSaveService.h"
#include "backend/session/ISessionHandler.h"
#include "backend/storage/ICloudStorageService.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/json/StoredJson.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/core/SceneLoader.h"
#include "framework/save/Save.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/publishing/KorvelConfig.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/TimeStampSave.h"
#include "game/core/save/VexaBaseSave.h"
#include "game/flow/startup/CloudSaveVersioning.h"
#include "game/flow/startup/Versioneer.h"
#include "publishing/KorvelManager.h"
#include "tests/engine/prefs/TempFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PollUntil.h"

namespace {

using engine::Preferences;
using vexa::CurrencyType;
using vexa::Versioneer;
using vexa::test::Poll;
using vexa::test::PollUntil;

// Lets any scene on the build list load without content files. The scene keeps its name, which is
// all the tests look at.
class NoContent : public engine::ISceneSource {
    class Empty : public engine::IPreparedScene {
        // Adds no objects and reports success, so the load completes.
        bool Build(engine::Scene&, std::string&) override { return true; }
    };

public:
    std::unique_ptr<engine::IPreparedScene> Prepare(const std::string&, std::string&) override {
        return std::make_unique<Empty>();
    }
};

// Key of the version record. An unreadable record is kept under the same key with a suffix.
const char* const kVersionKey = "VERSIONEER_VERSION_DATA_STORE";

class StartupManagerTest : public vexa::test::EngineFixture {
protected:
    // Also called by hand between the cases of a table, so it has to build a complete fresh state
    // each time.
    void SetUp() override {
        EngineFixture::SetUp();
        vexa::Save::ResetSave();
        engine::SceneManager::SetBuildList({"__StartupScene", "__IntroCinematic", "__GameManager"});
        // The scene source is set in start-up's place because Start can trigger a scene load, and
        // these tests provide no scene files.
        engine::SceneManager::SetSource(std::make_shared<NoContent>());
    }
    void TearDown() override {
        // The source is removed again so that later tests do not load empty scenes.
        engine::SceneManager::SetSource(nullptr);
        vexa::Save::ResetSave();
        EngineFixture::TearDown();
    }
    // What an earlier launch left in the store: a previous version (or none), legacy data and a stray key.
    static engine::PreferenceMap Stored(const char* previous) {
        // With a null version the record is left out altogether, which is what makes the launch a
        // first installation. The other keys are there in both cases, so the wipe has something to
        // remove.
        engine::PreferenceMap m;
        if (previous != nullptr) {
            // For "1.0.15" this gives {"firstVersion":"1.0.0","previousVersion":"1.0.15"}. There
            // is no highest version in it, so start-up must also cope with a record that lacks
            // one.
            m[kVersionKey] = std::string(R"({"firstVersion":"1.0.0","previousVersion":")") + previous + "\"}";
        }
        // These amounts let each migration be told from the others: moved hunt energy gives 20, a
        // clamp of the wallet's 99 gives 30, no migration leaves 99 and a wipe leaves 0. The one
        // claimed egg quest becomes one red egg only if the eggs are counted.
        m["HUNT_SAVE"] = std::string(R"({"_energy":20,"_energyGenerationTimestamp":123})");
        m["CURRENCIES_SAVE"] = std::string(R"({"_currencies":{"1000":99}})");
        m["QUEST_SAVE"] = std::string(R"({"_claimed":["d68b4cb8-d04b-41ae-81d8-6747966d6e5a"]})");
        m["LEGACY_KEY"] = std::string("old");
        return m;
    }
    // Runs the start-up scene as the game does: the publishing SDK started by the engine's start-up hook, the
    // loader, then the manager.
    void Start(const std::string& appVersion) {
        // Set before the manager exists, as the manager compares this version with the stored one
        // while it starts.
        Versioneer::SetApplicationVersionForTests(appVersion);
        // The SDK is started only if it is not running yet, because Start is called several times
        // within a test. Its data goes to a temporary folder, which must be set before Init.
        if (!vexa::KorvelManager::initStarted()) {
            engine::Application::SetDataPath(dataFolder_.path());
            vexa::KorvelConfig::Init();
        }
        // The loader comes first so that it is there when the manager wants the next scene.
        engine::SceneObject::Create("SceneLoader")->AddComponent<vexa::SceneLoader>();
        // The tests read the results straight after this call without stepping a frame, so the
        // migrations have to be finished when AddComponent returns.
        engine::SceneObject::Create("StartupManager")->AddComponent<vexa::StartupManager>();
    }
    static bool HasMinionStationActions() {
        auto* progress = vexa::Save::Instance().GetData<vexa::GameProgressSave>();
        auto& buildings = progress->GetBaseSave().BuildingSaves();
        // Uses find, so that asking does not add a building to the map and change the very thing
        // being checked.
        auto it = buildings.find(vexa::BuildingType::MinionStationBase);
        return it != buildings.end() && it->second.ActionSaves().contains("86f7e637-13f8-461c-b44a-550c6899171d");
    }

    vexa::test::TempFolder dataFolder_;
};

TEST_F(StartupManagerTest, MigrationsRunOnceForTheVersionsCrossedTable) {
    // A migration runs when its version lies above the stored one and not above the running one.
    // From 1.0.15 to 1.0.17, the clamp of 1.0.16 makes 99 into 30 and 1.0.17 counts one egg, while
    // the 20 of 1.0.14 is not applied. From 1.0.13 to 1.0.14 the 20 is set and nothing else
    // happens.
    struct Case {
        const char* name;
        const char* previous;  // null: a first installation
        const char* app;
        bool wiped;         // "1.0.3"
        int energy;         // "1.0.14" sets 20; "1.0.16" clamps 99 to 30
        int eggRed;         // "1.0.17" counts one claimed egg quest
        bool minionAction;  // "1.0.19"
    } cases[] = {
        {"1.0.15 to 1.0.17", "1.0.15", "1.0.17", false, 30, 1, false},
        {"same version", "1.0.19", "1.0.19", false, 99, 0, false},
        {"downgrade", "1.0.19", "1.0.18", false, 99, 0, false},
        {"from before every migration", "1.0.2", "1.0.19", true, 0, 0, true},
        {"first installation", nullptr, "1.0.19", true, 0, 0, true},
        {"1.0.13 to 1.0.14", "1.0.13", "1.0.14", false, 20, 0, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is rebuilt by hand for each case. Taking down first pairs with the SetUp
        // that GoogleTest has already run, and the last case is taken down by GoogleTest itself.
        TearDown();
        SetUp();
        ASSERT_TRUE(Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>(Stored(c.previous))));
        Start(c.app);
        // Only the wipe removes this key, so it shows whether that migration ran.
        EXPECT_EQ(Preferences::HasKey("LEGACY_KEY"), !c.wiped);
        // A wiped store has neither hunt energy nor a wallet, hence 0 in those rows even though
        // the later migrations ran as well.
        EXPECT_EQ(vexa::Currencies::GetUnreserved(CurrencyType::Energy), c.energy);
        EXPECT_EQ(vexa::Currencies::GetUnreserved(CurrencyType::EggRed), c.eggRed);
        EXPECT_EQ(HasMinionStationActions(), c.minionAction);
        // The record follows the running build in both directions: after the downgrade it says
        // 1.0.18.
        EXPECT_EQ(*Versioneer::data.previousVersion, c.app);
    }
}

TEST_F(StartupManagerTest, GoingBackAndForwardAgainDoesNotRunAMigrationTwice) {
    ASSERT_TRUE(Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>(Stored("1.0.18"))));
    Start("1.0.19");
    ASSERT_TRUE(HasMinionStationActions());
    // The player's progress after the upgrade: a paid action on the minion station.
    auto* progress = vexa::Save::Instance().GetData<vexa::GameProgressSave>();
    progress->GetBaseSave()
        .GetBuildingSave(vexa::BuildingType::MinionStationBase)
        .GetActionSave("86f7e637-13f8-461c-b44a-550c6899171d")
        .ModifyPaidResource(0, 40);
    // Written out before the loop, because each round resets the saves and reads them from the
    // store again.
    vexa::Save::Instance().SaveAll();
    // An older build runs once, then this one again.
    for (const char* app : {"1.0.18", "1.0.19"}) {
        vexa::Save::ResetSave();
        Start(app);
    }
    progress = vexa::Save::Instance().GetData<vexa::GameProgressSave>();
    // The 40 exists only in the new action; no legacy station holds it, so moving the legacy state
    // a second time could not bring it back.
    EXPECT_EQ(progress->GetBaseSave()
                  .GetBuildingSave(vexa::BuildingType::MinionStationBase)
                  .GetActionSave("86f7e637-13f8-461c-b44a-550c6899171d")
                  .GetResourcePaidAmount(0),
              40);
    // The highest version was missing from the record at first and has been added. It stayed at
    // 1.0.19 while the older build ran.
    EXPECT_EQ(Preferences::GetString(kVersionKey),
              R"({"firstVersion":"1.0.0","highestVersion":"1.0.19","previousVersion":"1.0.19"})");
}

TEST_F(StartupManagerTest, AFirstInstallationKeepsWhatThisLaunchWroteAndStartsWithTheIntro) {
    ASSERT_TRUE(Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>(Stored(nullptr))));
    // Written after the store was opened, so it belongs to this launch and not to what was found
    // on the device.
    Preferences::SetString("korvel_session", "written before the first scene");
    Start("1.0.19");
    EXPECT_TRUE(Preferences::HasKey("korvel_session"));
    EXPECT_FALSE(Preferences::HasKey("LEGACY_KEY"));
    // The hunt record held the time 123; zero shows that the wipe came before the energy migration
    // could move it.
    EXPECT_EQ(vexa::Save::Instance().GetData<vexa::TimeStampSave>()->EnergyGenerationTimestamp(), 0);
    EXPECT_EQ(vexa::StartupManager::SceneToLoad(), "__IntroCinematic");
    EXPECT_EQ(Preferences::GetString(kVersionKey),
              R"({"firstVersion":"1.0.19","highestVersion":"1.0.19","previousVersion":"1.0.19"})");
    // The next scene loads asynchronously, so a few frames pass before the active scene is asked
    // for.
    Frames(4);
    ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "__IntroCinematic");
}

TEST_F(StartupManagerTest, TheWipeOfOlderBuildsKeepsThePublishingSdksRecords) {
    // A player of a build before 1.0.3: the SDK's install records, attribution, consent and ad counters are there.
    engine::PreferenceMap stored = Stored("1.0.2");
    // Numbers and texts are mixed on purpose, as the records must come through with their types as
    // well as their values.
    const engine::PreferenceMap sdk = {
        {"korvel_deviceId", std::string("device-of-2024")},
        {"korvel_init_install_time", 1700000000},
        {"korvel_init_app_version", std::string("1.0.1")},
        {"korvel_source", std::string("campaign-network")},
        {"korvel_revenue10x_sum", std::string("0.42")},
        {"GDPRConsent", 1},
        {"WATCHED_REWARDED_AD_COUNTER", 7},
        {"WATCHED_INTERSTITIAL_AD_COUNTER", 2},
    };
    // None of these keys is among those of Stored, so they are simply added to them.
    stored.insert(sdk.begin(), sdk.end());
    ASSERT_TRUE(Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>(stored)));
    Start("1.0.19");
    EXPECT_FALSE(Preferences::HasKey("LEGACY_KEY"));
    // The player's own records are wiped, which shows that the SDK's records below survive a wipe
    // that really took place.
    EXPECT_FALSE(Preferences::HasKey("HUNT_SAVE"));
    EXPECT_EQ(Preferences::GetString("korvel_deviceId"), "device-of-2024");
    EXPECT_EQ(Preferences::GetInt("korvel_init_install_time"), 1700000000);
    EXPECT_EQ(Preferences::GetString("korvel_init_app_version"), "1.0.1");
    EXPECT_EQ(Preferences::GetString("korvel_source"), "campaign-network");
    EXPECT_EQ(Preferences::GetString("korvel_revenue10x_sum"), "0.42");
    EXPECT_EQ(Preferences::GetInt("GDPRConsent"), 1);
    EXPECT_EQ(Preferences::GetInt("WATCHED_REWARDED_AD_COUNTER"), 7);
    EXPECT_EQ(Preferences::GetInt("WATCHED_INTERSTITIAL_AD_COUNTER"), 2);
}

TEST_F(StartupManagerTest, AnUnreadableVersionRecordRunsNoMigrationAndIsKept) {
    auto stored = Stored("1.0.2");
    // The text that replaces the 1.0.2 record cannot be parsed. It must not be taken for a missing
    // record, since that would count as a first installation and wipe the store.
    stored[kVersionKey] = std::string("{not json");
    ASSERT_TRUE(Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>(stored)));
    Start("1.0.19");
    EXPECT_TRUE(Preferences::HasKey("LEGACY_KEY"));
    // The text is copied to the suffixed key, so nothing of it is lost when start-up writes a new
    // record.
    EXPECT_EQ(Preferences::GetString(std::string(kVersionKey) + "_UNREADABLE"), "{not json");
    // The wallet's 99 is untouched: a wipe would leave 0, the energy move 20 and the clamp 30.
    EXPECT_EQ(vexa::Currencies::GetUnreserved(CurrencyType::Energy), 99);
}

TEST_F(StartupManagerTest, SoundAndMusicSwitchesReachTheMixer) {
    // Stored and running version are equal, so no migration interferes with the settings.
    engine::PreferenceMap stored = Stored("1.0.19");
    stored["SETTINGS_SAVE"] = std::string(R"({"_haptics":true,"_music":false,"_sounds":true})");
    ASSERT_TRUE(Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>(stored)));
    engine::AudioMixer mixer;
    // One parameter per bus, so that the two switches can be seen to act separately.
    mixer.ExposeParameter("SfxBusVol", mixer.AddGroup("Sfx"), engine::AudioMixerParameterKind::Volume);
    mixer.ExposeParameter("MusicBusVol", mixer.AddGroup("Music"), engine::AudioMixerParameterKind::Volume);
    engine::SceneObject* object = engine::SceneObject::Create("Audio");
    auto* audio = object->AddComponent<vexa::Audio>();
    auto* control = object->AddComponent<vexa::AudioMixerControl>();
    // Mixer, control and audio are linked before Start, because the stored switches are applied
    // during it. Sounds are on and music is off, which must read as 1 and 0.
    control->SetMixer(&mixer);
    audio->SetMixerControlModule(control);
    Start("1.0.19");
    EXPECT_FLOAT_EQ(control->SoundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(control->MusicVolume(), 0.0f);
}

// The player's storage on the game server: the last write of each key wins.
class MemoryCloud final : public vexa::ICloudStorageService {
public:
    engine::Task<vexa::Response<std::vector<vexa::StorageObjectAck>>> Save(
        std::vector<vexa::StorageEntry> entries) override {
        std::vector<vexa::StorageObjectAck> acks;
        for (vexa::StorageEntry& entry : entries) {
            // The acknowledgement copies collection and key first; only the data is moved out of
            // the entry afterwards.
            acks.push_back({entry.Collection, entry.Key, "player", ""});
            // Objects are kept by key alone, so the same key in two collections would share one
            // place.
            objects[entry.Key] = std::move(entry.Data);
        }
        co_return vexa::Response<std::vector<vexa::StorageObjectAck>>(std::move(acks));
    }
    engine::Task<vexa::Response<std::vector<vexa::StorageObject>>> Load(vexa::StorageFileInfo fileInfo) override {
        std::vector<vexa::StorageObject> found;
        // A key that was never saved is left out of the answer and is no error. A copy without a
        // version therefore downloads successfully with one object fewer.
        for (const auto& [key, collection] : fileInfo) {
            const auto it = objects.find(key);
            if (it == objects.end()) continue;
            vexa::StorageObject object;
            // The collection is taken from the request, since it is not stored with the data.
            object.collection = collection;
            object.key = key;
            object.value = it->second;
            found.push_back(std::move(object));
        }
        co_return vexa::Response<std::vector<vexa::StorageObject>>(std::move(found));
    }
    engine::Task<vexa::Response<>> Delete(std::vector<vexa::StorageObjectId>&) override {
        // Reports success and leaves the objects in place.
        co_return vexa::Response<>();
    }

    // Open to the tests, which look for the version object, erase it, and empty the storage
    // between cases.
    std::map<std::string, std::string> objects;
};

// A player signed in; nothing else of the session is asked for.
class SignedIn final : public vexa::ISessionHandler {
public:
    engine::Task<vexa::Response<>> Logout() override { co_return vexa::Response<>(); }
    engine::Task<vexa::Response<>> RefreshAccount() override { co_return vexa::Response<>(); }
    engine::Task<vexa::Response<>> RestoreSession() override { co_return vexa::Response<>(); }
    engine::Task<> AttemptRestoreSession() override { co_return; }
    bool Initialized() const override { return true; }
    // Returns a reference, so the session has to live in a member; it exists from the start and
    // never changes.
    const vexa::ServerSessionPtr& Session() const override { return session_; }
    const std::optional<vexa::ServerAccount>& Account() const override { return account_; }
    engine::Event<>& OnSessionChange() override { return changed_; }
    engine::Event<>& OnInitialized() override { return initialized_; }

private:
    vexa::ServerSessionPtr session_ = std::make_shared<vexa::ServerSession>();
    std::optional<vexa::ServerAccount> account_;
    engine::Event<> changed_, initialized_;
};

// The restart is the start-up scene, which the test runs itself.
class NoRestart final : public vexa::IGameRebootService {
public:
    // Both ways of restarting are only counted, with or without saving. The test then calls Start
    // itself at the point where the game would come up again.
    void Reboot() override { ++restarts; }
    void RebootWithoutSaving() override { ++restarts; }
    int restarts = 0;
};

// A cloud copy uploaded by one build and downloaded by a newer one: the restart after the download runs the
// migrations between the two over the downloaded records, and no others.
class StartupAfterCloudDownloadTest : public StartupManagerTest {
protected:
    // A device's data folder, opened with what it holds; the start-up scene is then run with Start.
    static void OpenDevice(engine::PreferenceMap stored) {
        // The saves are dropped with the store they were read from, so nothing in memory passes
        // from one device to the other.
        vexa::Save::ResetSave();
        ASSERT_TRUE(Preferences::Open(std::make_unique<engine::MemoryPreferenceStore>(std::move(stored))));
    }
    template <class T>
    T Await(const engine::Task<T>& task) {
        // The task goes on as frames are stepped, so it is polled for at most 100 of them.
        EXPECT_TRUE(PollUntil(
            "the task is done", [&] { return task.IsCompleted(); }, Poll::Frames(100)));
        // Returned by value, as the callers pass a temporary task that is gone after the call.
        return task.Get();
    }
    // The game scene's cloud save on the device that is open, uploading or downloading its copy.
    void Upload() {
        // The service is made for this one call, so it works on the saves of the device that is
        // open now.
        vexa::CloudSaveService service(cloud_, session_, vexa::Save::Instance(), restart_, &versioning_);
        service.ReleaseUploads();
        ASSERT_FALSE(Await(service.UploadAsync()).Failed());
    }
    void Download() {
        vexa::CloudSaveService service(cloud_, session_, vexa::Save::Instance(), restart_, &versioning_);
        const vexa::Response<> downloaded = Await(service.DownloadAsync());
        ASSERT_FALSE(downloaded.Failed()) << downloaded.Exception()->ToString();
        // Expects exactly one restart, so a caller that downloads more than once has to set the
        // counter back to zero in between.
        ASSERT_EQ(restart_.restarts, 1);
    }

    // Shared by both devices of a case and handed to each service, so these members must outlive
    // the services made in the helpers.
    MemoryCloud cloud_;
    SignedIn session_;
    NoRestart restart_;
    vexa::CloudSaveVersioning versioning_;
};

TEST_F(StartupAfterCloudDownloadTest, TheRestartAfterADownloadRunsTheMigrationsTheCopyLacks) {
    // What counts is the version that travels with the copy. A copy of 1.0.15 lacks 1.0.17 and
    // 1.0.19, so it gets the egg and the actions. One whose highest version is 1.0.19 gets
    // neither, although it was uploaded by 1.0.18. One without a version gets neither, because
    // what it lacks cannot be known.
    struct Case {
        const char* name;
        const char* uploaderRecord;  // the uploading device's version record
        const char* uploaderBuild;
        bool keepVersion;   // false: the copy as builds that sent no version left it
        int eggRed;         // "1.0.17" counts the claimed egg quest
        bool minionAction;  // "1.0.19" makes the minion station's actions
    } cases[] = {
        {"a copy of 1.0.15", R"({"firstVersion":"1.0.0","previousVersion":"1.0.15"})", "1.0.15", true, 1, true},
        // The copy went through 1.0.19 once before its device went back: that migration must not run again.
        {"a copy of a device gone back to 1.0.18",
         R"({"firstVersion":"1.0.0","highestVersion":"1.0.19","previousVersion":"1.0.18"})", "1.0.18", true, 0, false},
        // Nothing says what it was written by: no migration runs over progress it knows nothing of.
        {"a copy without a version", R"({"firstVersion":"1.0.0","previousVersion":"1.0.15"})", "1.0.15", false, 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Storage and counter are fixture members and outlast a case, so both are cleared before
        // the next one.
        cloud_.objects.clear();
        restart_.restarts = 0;
        // The first device plays on an older build and uploads.
        OpenDevice({{"VERSIONEER_VERSION_DATA_STORE", std::string(c.uploaderRecord)},
                    {"QUEST_SAVE", std::string(R"({"_claimed":["d68b4cb8-d04b-41ae-81d8-6747966d6e5a"]})")},
                    {"PLAYER_SAVE", std::string(R"({"_breakPower":7})")}});
        Start(c.uploaderBuild);
        // The uploading build has not counted the eggs, so an egg found after the download must
        // come from the restart's migrations.
        ASSERT_EQ(vexa::Currencies::GetUnreserved(CurrencyType::EggRed), 0);
        Upload();
        // The version goes up as an object of its own beside the saves. Erasing it below leaves a
        // copy of the kind that carries none.
        ASSERT_EQ(cloud_.objects.count("SAVE_VERSION"), 1u);
        if (!c.keepVersion) cloud_.objects.erase("SAVE_VERSION");

        // The second device, new on 1.0.19, takes the cloud copy and restarts.
        OpenDevice({});
        // The empty device becomes a first installation and records 1.0.19 as its own version.
        Start("1.0.19");
        Download();
        // By the device's own record there is nothing left to migrate, since it already stands at
        // 1.0.19. Any migration that runs now is due to the version that came with the copy.
        Start("1.0.19");
        // The break power was set only on the first device, so 7 proves that its records arrived.
        EXPECT_EQ(vexa::Save::Instance().GetData<vexa::PlayerSave>()->BreakPower(), 7);
        EXPECT_EQ(vexa::Currencies::GetUnreserved(CurrencyType::EggRed), c.eggRed);
        EXPECT_EQ(HasMinionStationActions(), c.minionAction);
        // The device's own first version stays; the restart leaves the record at this build.
        EXPECT_EQ(Versioneer::data.firstVersion, std::optional<std::string>("1.0.19"));
        EXPECT_EQ(Versioneer::data.previousVersion, std::optional<std::string>("1.0.19"));
    }
}

TEST_F(StartupAfterCloudDownloadTest, AVersionThatDoesNotNameOneIsRefused) {
    // Refused are an empty text, broken JSON, JSON that is no object, an empty previous version
    // and a record with only a first version. The previous version is the one field that has to be
    // there.
    for (const char* text : {"", "{", "[]", R"({"previousVersion":""})", R"({"firstVersion":"1.0.1"})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(versioning_.Readable(text));
    }
    EXPECT_TRUE(versioning_.Readable(R"({"previousVersion":"1.0.2"})"));
    // A highest version and unknown fields are accepted, so a copy from a build that writes more
    // fields can still be read.
    EXPECT_TRUE(versioning_.Readable(R"({"highestVersion":"1.0.9","previousVersion":"1.0.2","extra":1})"));
}

}  // namespace
